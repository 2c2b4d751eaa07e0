#pragma once
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

// A control the player works with the pointer (button, slider, drop-down). It shows its state by
// tinting its graphic: the Image in `targetGraphic`, or else the Image on its own object.
class UiSelectable : public UiElement {
 public:
  static void describe(TypeBuilder<UiSelectable>& type);
  bool interactable = true;
  Ref<Image> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};  // the visible disabled state

  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_ || shownPressed_; }
  // Pressed by something other than the UI's pointer (an on-screen game control it carries).
  void showPressed(bool on) { shownPressed_ = on; }

  void beforeLayout() override;
  bool handlesPointer() const override { return true; }
  void pointerDown(const UiPlacement& at, Vec2 screen) override;
  void pointerUp(const UiPlacement& at, Vec2 screen, bool over) override;
  void onDisable() override;

 protected:
  bool heldByPointer() const { return pressed_; }  // the UI pointer went down on it and is still down

 private:
  bool pressed_ = false;
  bool shownPressed_ = false;
};

}  // namespace engine
