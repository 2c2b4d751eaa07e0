#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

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

}  // namespace Velbrin
