#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input_source.hpp"

namespace engine {

// The on-screen joystick and buttons: hit areas and values. The UI layer sets each control's
// screen rectangle (from its layout and the player's size option), draws the controls, and passes
// on only the pointers it did not take itself. Screen pixels, origin top left, y down.
class TouchControls : public InputSource {
 public:
  struct Joystick {
    UiRect area;         // a pointer going down here takes the stick
    float radius = 100;  // pixels from the area's centre for a full deflection
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis;  // up positive; empty for none
  };

  void setJoystick(Joystick joystick);
  void removeJoystick();
  // Adds the button, or moves and resizes it keeping its state.
  void setButton(std::string button, UiRect area);
  void removeButton(std::string_view button);

  // A pointer (mouse or touch id) going down: true when a control took it. Later moves and the up
  // of a taken pointer go to that control wherever they are; a button stays held until its
  // pointer lifts, and several pointers may hold one button.
  bool pointerDown(int pointer, Vec2 at);
  void pointerMove(int pointer, Vec2 at);
  void pointerUp(int pointer);
  void cancelAll();  // the controls were hidden or the app lost focus

  // For drawing: the stick's deflection from its centre (length at most 1, y down) and buttons held.
  Vec2 joystickDeflection() const { return deflection_; }
  bool isHeld(std::string_view button) const;

  void contribute(InputState& frame) override;

 private:
  struct Button {
    std::string name;
    UiRect area;
    int pointers = 0;
    ButtonLatch latch;
  };
  Button* findButton(std::string_view name);
  const Button* findButton(std::string_view name) const;
  void moveStick(Vec2 at);
  void release(int pointer);

  std::optional<Joystick> joystick_;
  Vec2 deflection_;
  std::vector<Button> buttons_;
  // Which control each pointer down holds: a button's name, or empty for the stick.
  std::map<int, std::string> taken_;
};

}  // namespace engine
