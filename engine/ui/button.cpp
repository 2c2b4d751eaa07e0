/*
 * Invokes onClick for a completed pointer click or a direct press() call, both through the same
 * isInteractable test.
 */
#include "engine/ui/button.hpp"

#include "engine/core/type_registry.hpp"

namespace engine {

void Button::press() {
  if (isInteractable()) onClick.invoke();
}

void Button::pointerUp(const UiPlacement& at, Vec2 screen, bool over) {
  // Read before the base class handles the release, so it tells the state before that.
  bool wasPressed = heldByPointer();
  UiSelectable::pointerUp(at, screen, over);
  if (wasPressed && over) press();
}

void Button::describe(TypeBuilder<Button>& type) {
  type.describeBase<UiSelectable>();
  ENGINE_FIELDS(type, onClick, shortcut, navigable);
}
}  // namespace engine
