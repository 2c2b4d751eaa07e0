#pragma once
#include <array>
#include <string>

#include "engine/core/engine.hpp"

namespace engine {
class Canvas;
class Slider;
class Text;
}  // namespace engine

namespace Velbrin {

// One step of the loading label: the base word with `dots` dots, held for `wait` real seconds.
struct LoadingTextStep {
  int dots;
  float wait;
};

// The label's cycle shared by both loading screens: 36 steps, 19.375 s in all. Three waits break
// the 0.025 s staircase (steps 3, 14 and 19); players know the rhythm, so it stays.
inline constexpr std::array<LoadingTextStep, 36> kLoadingTextCycle{{
    {0, 0.025f}, {1, 0.05f}, {2, 0.75f},  {3, 0.1f}, {2, 0.125f}, {1, 0.15f}, {2, 0.175f}, {3, 0.2f},
    {2, 0.225f}, {1, 0.25f}, {2, 0.275f}, {3, 0.3f}, {2, 0.325f}, {1, 0.4f},  {2, 0.425f}, {3, 0.45f},
    {2, 0.475f}, {1, 0.5f},  {2, 0.575f}, {3, 0.6f}, {2, 0.625f}, {1, 0.65f}, {2, 0.675f}, {1, 0.7f},
    {2, 0.725f}, {3, 0.75f}, {2, 0.775f}, {1, 0.8f}, {2, 0.825f}, {3, 0.85f}, {2, 0.875f}, {1, 0.9f},
    {2, 0.925f}, {1, 0.95f}, {2, 0.975f}, {3, 1.0f},
}};

// Animates `label` with `word` plus dots in real time, so a stopped game clock does not stop it;
// runs until its behaviour goes.
engine::Routine LoadingTextCycle(engine::Ref<engine::Text> label, std::string word);

// A bar filled in float steps of 0.002 or 0.001 ends a hair short of 1; this counts as full.
inline constexpr float kBarFull = 1 - 1e-4f;

// The word of the label for a language value, empty for a language that has none.
std::string loadingWord(int language, const char* english, const char* indonesian);

// The scene loading screen: the bar fills 0.002 a frame while the game clock stands still, then
// the chosen scene loads. Signed in with a save-retry panel in the scene, the bar waits for a
// connectivity check (or a successful retry) first.
class LoadingController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LoadingController>& type);
  static inline bool pindah = false;  // the go-ahead: while false the bar stays still

  std::string NamaScene;
  engine::Ref<engine::Object> CanvasLoading;
  engine::Ref<engine::Slider> progressBar;  // 0 to 1
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::Canvas> canvas;

  void onCreate() override;
  void update() override;
  // Shows the loading screen and starts the move to the scene named PindahKe.
  void PindahScene(std::string PindahKe);
};

}  // namespace Velbrin
