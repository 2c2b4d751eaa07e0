/*
 * Ends a level in stages that start from one touch. onTriggerEnter sets FinishGame and starts
 * vanish, which shows the win panel 3.5 seconds later; update waits for that panel and then moves
 * the count on by one unit per frame. When the last number is reached the reward is saved and
 * submitted, and ChangeTextUI and _2XReward can then double it on the panel and in the stored
 * gold. The static methods work through the scene instance i.
 */
#include "game/level/finishline_controller.hpp"

#include <string>

#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/button_finish_line_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/labels.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/level/level_for_hero.hpp"

namespace Velbrin {
using namespace engine;

namespace {
constexpr const char* kCountingClip = "countingPoint";

void setActive(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

// Fills only what is still empty, so references set in the scene win. CanvasWin has to be resolved
// first because the counters are looked up beneath it.
void FinishlineController::findPanelParts() {
  GameManager* gm = GameManager::i.get();
  if (!CanvasWin && gm && gm->CanvasWin) CanvasWin = &gm->CanvasWin->object();
  if (!Canvas && gm && gm->CanvasGame) Canvas = &gm->CanvasGame->object();
  if (!CanvasWin) return;
  if (!textScore) textScore = CanvasWin->find("Panel/TextGold");
  if (!textBonus) textBonus = CanvasWin->find("Panel/TextBonus");
  if (!textTotal) textTotal = CanvasWin->find("Panel/TextTotal");
}

void FinishlineController::onCreate() {
  claimSceneInstance(this, i);
  provideLevelToHero(engine());
  findPanelParts();
  // The panel has to start hidden: once FinishGame is set, update takes an active panel as the
  // signal to count.
  setActive(CanvasWin, false);
  nextSceneLoad = scenes().activeScene().buildIndex + 1;
  for (const auto* t : {&textScore, &textBonus, &textTotal}) setLabel(t->get(), "");

  if (!audioMixerGroup)
    if (AudioMixer* mixer = AudioMixers::find("AudioMixer")) audioMixerGroup = &mixer->master();
  // The ticks get a source of their own, with playOnAwake off so that adding it makes no sound.
  auto* source = object().addComponent<AudioSource>();
  source->playOnAwake = false;
  source->output = audioMixerGroup;
  audioSource = source;
  Clip = AudioClips::find(kCountingClip);
  if (!Clip) logError(std::string("FinishlineController: no sound '") + kCountingClip + "'; the count is silent");
}

void FinishlineController::onTriggerEnter(Collider& other) {
  // Every collider of the hero is on the layer; only the first touch finishes the level.
  if (FinishGame || other.object().layer() != Layers::index("Player")) return;
  FinishGame = true;
  setActive(Canvas, false);
  if (auto* jingle = getComponent<AudioSource>()) jingle->play();
  startRoutine(vanish());
  const int reached = settings(engine()).getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED, 0);
  // The stored level only goes up: replaying the level with index 3 gives 4, which leaves a stored
  // 7 as it is.
  if (reached < nextSceneLoad) settings(engine()).setInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED, nextSceneLoad);
}

Routine FinishlineController::vanish() {
  co_await seconds(kVanishDelay);
  for (const char* part : {"kepala", "sword"})
    if (Object* o = findObject(part)) o->setActive(false);
  // The hero's object stays active; only the two named parts and its own sprite are hidden.
  if (PlayerController* hero = PlayerController::i.get())
    if (auto* sprite = hero->getComponent<SpriteRenderer>()) sprite->setEnabled(false);
  co_await seconds(kPanelDelay);
  if (Object* first = object().child(0)) first->setActive(false);
  setActive(CanvasWin, true);
}

void FinishlineController::update() {
  if (!FinishGame) return;
  StopMove = true;
  // Repeated each frame, so a speed set elsewhere in the meantime does not last.
  if (PlayerController::i) PlayerController::i->speed = 0;
  if (CanvasWin && CanvasWin->activeInHierarchy()) tallyStep();
}

void FinishlineController::UpdateScores() {
  newGold = GameManager::Gold();
  newBonus = GameManager::Bonus();
  newTotal = newGold + newBonus;
}

// The panel holds the time scale at 0, so a count routine started this frame takes one step and
// then waits for good; taking that step directly keeps the waiting routines from piling up.
void FinishlineController::tallyStep() {
  // Reading the targets again at each step lets gold or bonus that arrives during the count still
  // be shown. With 3 gold and 2 bonus, frames 1 to 3 count gold, 4 and 5 bonus, 6 to 10 the total
  // of 5, and frame 11 stores the reward.
  UpdateScores();
  auto tick = [this] {
    if (audioSource && Clip) audioSource->playOneShot(Clip);
  };
  if (gold < newGold) {
    ++gold;
    tick();
    setLabel(textScore.get(), "+" + std::to_string(gold));
  } else if (bonus < newBonus) {
    ++bonus;
    tick();
    setLabel(textBonus.get(), "+" + std::to_string(bonus));
  } else if (total < newTotal) {
    ++total;
    tick();
    setLabel(textTotal.get(), std::to_string(total));
  } else if (!StopUpdateScore) {
    // Set before paying, because update keeps calling this method while the panel is open and the
    // reward must be added once.
    StopUpdateScore = true;
    ButtonFinishLineController::ShowAllButton();
    if (ScoreManager* score = ScoreManager::instance()) {
      score->CurrentGold += newTotal;
      score->Save();
      GPG_CloudSaveData::SubmitNewScore(engine(), score->Score, true);
    }
  }
}

void FinishlineController::ChangeTextUI() {
  if (!i) return;
  // Doubles the targets rather than the shown counts: 3 gold and 2 bonus read +6, +4 and 10.
  setLabel(i->textScore.get(), "+" + std::to_string(2 * i->newGold));
  setLabel(i->textBonus.get(), "+" + std::to_string(2 * i->newBonus));
  setLabel(i->textTotal.get(), std::to_string(2 * i->newTotal));
}

void FinishlineController::_2XReward() {
  ScoreManager* score = ScoreManager::instance();
  if (!i || !score) return;
  // tallyStep has already added newTotal once, so adding it again makes the double: 5 and 5 for a
  // total of 10.
  score->CurrentGold += i->newTotal;
  score->Save();
  GPG_CloudSaveData::SubmitNewScore(i->engine(), score->Score, true);
}

void FinishlineController::describe(engine::TypeBuilder<FinishlineController>& type) {
  ENGINE_FIELDS(type, CanvasWin, Canvas, textScore, textBonus, textTotal, audioMixerGroup);
  ENGINE_OPS(type, ChangeTextUI, _2XReward);
}

}  // namespace Velbrin
