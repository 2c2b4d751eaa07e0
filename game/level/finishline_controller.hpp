#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class AudioSource;
class Collider;
struct AudioClip;
struct AudioMixerGroup;
}  // namespace engine

namespace Velbrin {

// The goal of a level: reaching it finishes the level, unlocks the next one, makes the hero vanish
// and counts the level's gold, bonus and total up on the win panel, then stores the reward.
// Placed from a level layout it cannot name the level base's objects, so references left empty
// are taken from the level play manager (CanvasWin, and CanvasGame as Canvas) and the counters
// from the win panel's "Panel/TextGold", "Panel/TextBonus" and "Panel/TextTotal".
class FinishlineController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<FinishlineController>& type);
  static inline engine::Ref<FinishlineController> i;

  bool FinishGame = false;
  bool StopMove = false;
  engine::Ref<engine::Object> CanvasWin;
  engine::Ref<engine::Object> Canvas;  // the in-play display, hidden at the finish
  engine::Ref<engine::Object> textScore, textBonus, textTotal;
  int newGold = 0, newBonus = 0, newTotal = 0;  // targets of the count
  int gold = 0, bonus = 0, total = 0;           // shown so far
  int nextSceneLoad = 0;                        // build index of the next level
  engine::AudioMixerGroup* audioMixerGroup = nullptr;
  engine::Ref<engine::AudioSource> audioSource;  // plays the counting tick
  const engine::AudioClip* Clip = nullptr;       // the counting tick, "countingPoint"
  bool StopUpdateScore = false;

  void onCreate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  void UpdateScores();
  static void ChangeTextUI();
  static void _2XReward();
  // Whether the level of the running scene is finished (false when it has no finish line).
  static bool finished() { return i && i->FinishGame; }

  // Seconds from the touch to the hero vanishing, and from then to the win panel.
  static constexpr float kVanishDelay = 2.5f;
  static constexpr float kPanelDelay = 1.0f;

 private:
  engine::Routine vanish();
  void tallyStep();
  void findPanelParts();
};

}  // namespace Velbrin
