#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
}

namespace Velbrin {

// The pause panel: pause, resume and restart of the level. Runs after the level play manager in
// each frame, so a pause holds the time scale at 0 against the manager's reset to 1.
class Pause : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<Pause>& type);
  static constexpr int kExecutionOrder = 100;

  std::vector<engine::Ref<engine::Object>> UI;
  bool GamePause = false;
  engine::Ref<engine::Object> panelPause, panel;
  engine::Ref<engine::Object> btnEfek;

  void update() override;
  void onDestroy() override;
  void PauseGame();
  void Lanjut();
  void restart();
};

// A level pauses when the window loses focus or is minimised (or the web page is hidden), as if
// its pause button were pressed: only while the player could press it, so not behind the win or
// fail panel nor when already paused. It stays paused until the player resumes.
class PauseOnFocusLoss : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PauseOnFocusLoss>& type);
  engine::Ref<engine::Button> pauseButton;
  void update() override;
};

}  // namespace Velbrin
