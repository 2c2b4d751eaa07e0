/*
 * Picks the graphic's tint before each layout from two press flags: pointer events keep pressed_,
 * while showPressed sets the other. Disabling the control drops only the pointer's press.
 */
#include "engine/ui/ui_selectable.hpp"

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void UiSelectable::beforeLayout() {
  Image* graphic = targetGraphic ? targetGraphic.get() : getComponent<Image>();
  if (!graphic) return;
  // Disabled wins over pressed: if `interactable` goes false in mid-press, disabledColor shows
  // although pressed_ stays set until the pointer goes up.
  graphic->tint = !isInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

void UiSelectable::pointerDown(const UiPlacement&, Vec2) { pressed_ = isInteractable(); }

void UiSelectable::pointerUp(const UiPlacement&, Vec2, bool) { pressed_ = false; }

void UiSelectable::onDisable() { pressed_ = false; }

void UiSelectable::describe(TypeBuilder<UiSelectable>& type) {
  ENGINE_FIELDS(type, interactable, targetGraphic, normalColor, pressedColor, disabledColor);
}
}  // namespace engine
