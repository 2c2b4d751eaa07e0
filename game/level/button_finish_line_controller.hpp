#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The win panel's buttons: hidden until the count of the level's result is complete.
class ButtonFinishLineController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ButtonFinishLineController>& type);
  static inline engine::Ref<ButtonFinishLineController> i;
  std::vector<engine::Ref<engine::Object>> buttons;

  void onCreate() override;
  static void ShowAllButton();
  // The next level through the level's loading screen; Home after the last level of the game.
  void NextLevel();
};

}  // namespace Velbrin
