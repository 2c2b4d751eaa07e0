#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/services/rewarded_ads.hpp"

namespace engine {
class Button;
}

namespace Velbrin {

// A button that pays for watching a rewarded advert: the level's gold once more, or five
// diamonds (which also restarts the timed chest on the same button). The reward itself is paid
// by the claim control of the panel shown after a finished advert.
class ButtonRewardAds : public engine::Behaviour, public engine::RewardedAdsListener {
 public:
  static void describe(engine::TypeBuilder<ButtonRewardAds>& type);
  enum rewardType : int { REWARD_2X_GOLD = 0, FREE_5_DIAMOND = 1 };

  rewardType reward = REWARD_2X_GOLD;
  engine::Ref<engine::Object> panel2XReward, panelDmReward;
  engine::Ref<engine::Button> button2XReward, buttonDmReward;
  engine::Ref<engine::Object> textRewardStatus;  // the "no connection" notice template
  engine::Ref<engine::Object> canvas;            // where the last notice went
  double delay2 = 0;                             // real time before which no new notice shows
  bool adsInitialized = false;
  float timeCheck = 2;  // seconds of game time between probes of the retry routine
  double t1 = 0, t2 = 0;

  void onStart() override;
  void onDestroy() override;

  void ShowRewardAds();
  void Claim2XREWARD();
  void ClaimFreeDiamond();

  bool IsVideoAdLoaded() const;
  void Init();
  void ShowRewardedVideo();
  void ShowTextStatus();
  // Probes the network until it answers, then initialises the adverts; never ends while offline.
  engine::Routine StartReinit();

  void onAdError(const std::string& message) override;
  void onAdFinished(const std::string& placement, engine::ShowResult result) override;

 private:
  bool listening_ = false;
};

}  // namespace Velbrin
