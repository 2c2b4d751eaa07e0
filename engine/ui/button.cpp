#include "engine/ui/button.hpp"

namespace engine {

void Button::press() {
  if (isInteractable()) onClick.invoke();
}

void Button::pointerUp(const UiPlacement& at, Vec2 screen, bool over) {
  bool wasPressed = heldByPointer();
  UiSelectable::pointerUp(at, screen, over);
  if (wasPressed && over) press();
}

}  // namespace engine
