/*
 * Runs a button that plays a rewarded advert and then opens the panel where the reward is claimed.
 * At start it registers as an advert listener and initialises the adverts if the network answers.
 * A press checks the network again, then either starts the retry routine and shows a ready advert,
 * or displays a brief notice. The advert's outcome comes back through onAdFinished, where only a
 * finished advert opens a panel; the claim methods then pay through the level or score objects.
 */
#include "game/shop/rewards/ads_reward_button.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/net/web_requests.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/rewards/ads_manager.hpp"
#include "game/shop/rewards/chest_reward.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using engine::RewardedAds;

namespace {
// Read from the build settings rather than from AdsManager, so initialising does not depend on an
// AdsManager instance having been created.
const std::string& gameId(const engine::Engine& e) { return engine::buildSettings(e).adsGameId; }
}  // namespace

// The value of reward decides which button reference is filled; the other is left as it was, so
// onAdFinished tests each before use.
void ButtonRewardAds::onStart() {
  auto* button = getComponent<engine::Button>();
  if (!button) engine::logError("ButtonRewardAds: no Button on " + object().name());
  if (reward == REWARD_2X_GOLD)
    button2XReward = button;
  else
    buttonDmReward = button;
  if (RewardedAds* ads = engine().get<RewardedAds>()) {
    ads->addListener(this);
    // Remembered so that onDestroy removes the listener only if it was added here.
    listening_ = true;
  }
  textRewardStatus = engine().loadResource("TextRewardStatus");
  if (textRewardStatus) {
    // Set once on the template, before ShowTextStatus makes any notice from it.
    if (auto* mesh = textRewardStatus->getComponentInChildren<engine::TextMesh>(true)) mesh->sortingOrder = 60;
  } else {
    engine::logError("ButtonRewardAds: no resource TextRewardStatus");
  }
  // The answer may arrive after this object is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare pointer.
  engine::Ref<ButtonRewardAds> self = this;
  NetworkManager::CheckInternet([self](bool online) {
    if (online && self) self->Init();
  });
}

void ButtonRewardAds::onDestroy() {
  if (listening_)
    if (RewardedAds* ads = engine().get<RewardedAds>()) ads->removeListener(this);
  listening_ = false;
  NetworkManager::StopCheckInternet();
  // StartReinit loops for as long as the network is down and uses this object's members, so it
  // must not outlive the object.
  stopAllRoutines();
}

// False when there is no advert service, when it is not initialised yet, or when the placement has
// no advert ready.
bool ButtonRewardAds::IsVideoAdLoaded() const {
  RewardedAds* ads = engine().get<RewardedAds>();
  return ads && ads->isInitialized() && ads->isReady(AdsManager::placementID);
}

void ButtonRewardAds::Init() {
  // A ready advert proves that the service is already initialised.
  if (IsVideoAdLoaded()) return;
  if (RewardedAds* ads = engine().get<RewardedAds>()) ads->initialize(gameId(engine()), AdsManager::testMode);
}

// An online press starts the retry routine first, then tries to show. If no advert is ready yet,
// that press shows nothing and a later one can succeed.
void ButtonRewardAds::ShowRewardAds() {
  engine::Ref<ButtonRewardAds> self = this;
  NetworkManager::CheckInternet([self](bool online) {
    if (!self) return;
    if (online) {
      self->startRoutine(self->StartReinit());
      self->ShowRewardedVideo();
      return;
    }
    const double now = self->engine().time().realTime;
    // Limits repeated presses to one notice per 0.7 s of real time: after a notice at 10.0, a
    // press at 10.5 is ignored and one at 10.8 shows another.
    if (now > self->delay2) {
      self->ShowTextStatus();
      self->delay2 = now + 0.7;
    }
  });
}

void ButtonRewardAds::ShowRewardedVideo() {
  if (IsVideoAdLoaded()) engine().get<RewardedAds>()->show(AdsManager::placementID);
}

void ButtonRewardAds::ShowTextStatus() {
  // Tries "Canvas" first and falls back to "CanvasWin"; with neither, the notice is only logged as
  // an error.
  engine::Object* target = findObject("Canvas");
  if (!target) target = findObject("CanvasWin");
  canvas = target;
  if (!target || !textRewardStatus) {
    engine::logError("ButtonRewardAds: no canvas or no notice template for the status notice");
    return;
  }
  instantiate(*textRewardStatus, target->position() + engine::Vec2{0, -1}, 0, target);
}

// Each pass sends one probe and spaces passes at least timeCheck apart, counting the probe's own
// duration. Once adsInitialized is set, a routine started by a later press ends at once.
engine::Routine ButtonRewardAds::StartReinit() {
  while (!adsInitialized) {
    engine::WebRequests* web = engine().get<engine::WebRequests>();
    t1 = engine().time().time;
    bool online = false;
    // Without a web service the pass counts as offline and the routine waits before trying again.
    if (web) {
      engine::WebRequest request = web->get(engine::buildSettings(engine()).probeUrl);
      // The request is a local of the suspended routine, so the reference stays valid until the
      // wait ends.
      co_await engine::until([&request] { return request.done(); });
      online = !request.response().failed();
    }
    if (online) {
      if (RewardedAds* ads = engine().get<RewardedAds>()) ads->initialize(gameId(engine()), AdsManager::testMode);
      adsInitialized = true;
      co_return;
    }
    t2 = engine().time().time - t1;
    // With timeCheck 2, a failed probe that took 0.5 s is followed by a 1.5 s wait; one that took
    // 2.5 s is followed by the next probe directly.
    if (t2 < timeCheck) co_await engine::seconds(timeCheck - t2);
  }
}

void ButtonRewardAds::onAdError(const std::string& message) { engine::logError("onAdError: " + message); }

// Failed and skipped adverts return early, leaving the button and panels untouched, so the player
// can press again.
void ButtonRewardAds::onAdFinished(const std::string&, engine::ShowResult result) {
  switch (result) {
    case engine::ShowResult::Failed:
      engine::log(std::string("ads faileddddd ") + engine::resultName(result));
      return;
    case engine::ShowResult::Skipped:
      engine::log("you skipped ads");
      return;
    case engine::ShowResult::Finished:
      break;
  }
  if (reward == REWARD_2X_GOLD) {
    if (button2XReward) button2XReward->object().setActive(false);
    if (panel2XReward) panel2XReward->setActive(true);
    else engine::logError("ButtonRewardAds: panel2XReward is not set");
    FinishlineController::ChangeTextUI();
    return;
  }
  if (panelDmReward) panelDmReward->setActive(true);
  else engine::logError("ButtonRewardAds: panelDmReward is not set");
  if (AudioForCanvas::instance) AudioForCanvas::instance->playAudio(0);
  // Stamping the opening time and disabling the button go together: ChestReward::update works only
  // while its button is disabled, and counts from this stamp.
  ChestReward::LastChestOpen = engine::Device::localClockTicks();
  // Stored as well, because ChestReward::onCreate reads the time back from the settings.
  engine::settings(engine()).setString(PlayerPrefs_TAG::TAG_LASTCHESTOPEN, std::to_string(ChestReward::LastChestOpen));
  if (buttonDmReward) buttonDmReward->interactable = false;
}

// The gold is paid by the level's finish line controller, not by this class.
void ButtonRewardAds::Claim2XREWARD() { FinishlineController::_2XReward(); }

// The diamonds are stored at once: the cloud save builds its record from the store, and a player
// who claims on Home and leaves would otherwise lose them.
void ButtonRewardAds::ClaimFreeDiamond() {
  if (ScoreManager* score = ScoreManager::instance()) {
    // Added in memory first, then saved, so that the cloud save below sees the new amount.
    score->CurrentDiamond += 5;
    score->Save();
  } else {
    engine::logError("ButtonRewardAds: no ScoreManager, so the diamonds cannot be added");
  }
  if (GPG_CloudSaveData::instance) GPG_CloudSaveData::instance->SaveData();
}

// The button references are left out because onStart finds them.
void ButtonRewardAds::describe(engine::TypeBuilder<ButtonRewardAds>& type) {
  ENGINE_FIELDS(type, reward, panel2XReward, panelDmReward, timeCheck);
  ENGINE_OPS(type, ShowRewardAds, Claim2XREWARD, ClaimFreeDiamond);
}

}  // namespace Velbrin
