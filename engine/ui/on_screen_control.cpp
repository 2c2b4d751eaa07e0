/*
 * Links a UI image to the touch controls in the direction of display: before each layout it reads
 * the stick or button state from Input and shows it on the knob, the selectable or the image.
 */
#include "engine/ui/on_screen_control.hpp"

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"

namespace engine {

bool OnScreenControl::isUsable() const {
  // Without a Button nothing can switch the control off, so it counts as usable.
  const Button* b = getComponent<Button>();
  return !b || b->isInteractable();
}

void OnScreenControl::beforeLayout() {
  Input* input = engine().get<Input>();
  if (joystick) {
    RectTransform* k = knob.get();
    const RectTransform* own = getComponent<RectTransform>();
    if (!k || !own) return;
    Vec2 d = input ? input->touch().joystickDeflection() : Vec2{};
    // Half the shorter side keeps the travel equal on both axes: in a 200 by 160 rect reach is 80,
    // so a deflection of (0.5, 0.5) puts the knob at (40, -40).
    float reach = std::min(own->size().x, own->size().y) * 0.5f;
    k->object().setLocalPosition({d.x * reach, -d.y * reach});  // the stick's y points down
    return;
  }
  bool held = input && input->touch().isHeld(button);
  // A selectable takes precedence and the image's tint is then left alone.
  if (UiSelectable* s = getComponent<UiSelectable>()) s->showPressed(held);
  else if (Image* image = getComponent<Image>()) image->tint = held ? pressedColor : Color::white();
}

void OnScreenControl::describe(TypeBuilder<OnScreenControl>& type) {
  ENGINE_FIELDS(type, joystick, button, knob, pressedColor);
}

}  // namespace engine
