#include "game/level/button_finish_line_controller.hpp"

#include "engine/core/type_registry.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void ButtonFinishLineController::onCreate() {
  claimSceneInstance(this, i);
  for (auto& b : buttons)
    if (b) b->setActive(false);
}

void ButtonFinishLineController::ShowAllButton() {
  if (!i) return;
  for (auto& b : i->buttons)
    if (b) b->setActive(true);
}

void ButtonFinishLineController::describe(engine::TypeBuilder<ButtonFinishLineController>& type) {
  ENGINE_FIELDS(type, buttons);
  ENGINE_OPS(type, ShowAllButton);
}

}  // namespace Velbrin
