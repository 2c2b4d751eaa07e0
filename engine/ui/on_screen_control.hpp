#pragma once
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

// Makes a UI image one of the on-screen game controls: the joystick, or a button of the touch
// controls ("Jump", "sword", "kunai"). After each layout its control takes the image's screen
// rect, so the image's size and colour are the control's; the pointer over it is left to the
// touch controls. While the image is hidden, or a Button on it is not interactable, the control
// is gone. The joystick moves `knob` (a child rect) with the stick; a held button looks pressed.
class OnScreenControl : public UiElement {
 public:
  static void describe(TypeBuilder<OnScreenControl>& type);
  bool joystick = false;
  std::string button;  // the touch button's name, when not the joystick
  Ref<RectTransform> knob;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};

  // A Button on the same object that is not interactable switches the control off.
  bool isUsable() const;

  void beforeLayout() override;
};

}  // namespace engine
