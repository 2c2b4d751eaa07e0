#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_source.hpp"

namespace engine {

// Buttons and axes of a game controller in the common layout (SDL's game-controller names map
// one to one: South = A, East = B, West = X, North = Y).
enum class GamepadButton : uint8_t {
  South, East, West, North,
  Back, Guide, Start,
  LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Controller events from the window layer, mapped to named axes and buttons. All connected
// controllers feed the one source. It starts with no bindings: InputBindings gives them.
class GamepadSource : public InputSource {
 public:
  void buttonDown(GamepadButton b);
  void buttonUp(GamepadButton b);
  // Stick axes in -1..1 (right and down positive, as controllers report them; SDL's raw values
  // divided by 32767), triggers in 0..1.
  void axisMotion(GamepadAxis a, float value);
  void releaseAll();  // controller removed or focus lost
  // A button pressed since the last sample (the controls page listening for one), if any.
  std::optional<GamepadButton> newPress() const;
  // The button drives nothing until it is released: the press that was just taken for a binding.
  void ignoreUntilReleased(GamepadButton b);

  // Stick values within the dead zone read 0; beyond it they are rescaled to start from 0.
  float deadZone = 0.2f;

  void bindButton(GamepadButton b, std::string button);
  void bindStick(GamepadAxis a, std::string axis);
  // The button pushes the axis to `sign` (-1 or +1); both sides held read 0.
  void bindButtonAxis(std::string axis, GamepadButton button, int sign);
  // The stick held past kStickButtonThreshold to the side of `sign` holds a named button.
  void bindStickButton(GamepadAxis a, std::string button, int sign);
  static constexpr float kStickButtonThreshold = 0.5f;
  void clearBindings();

  void contribute(InputState& frame) override;

 private:
  static size_t index(GamepadButton b) { return static_cast<size_t>(b); }
  float shaped(float raw) const;

  struct ButtonBinding {
    GamepadButton pad;
    std::string button;
  };
  struct StickBinding {
    GamepadAxis pad;
    std::string axis;
  };
  struct StickButtonBinding {
    GamepadAxis pad;
    std::string button;
    int sign;
  };
  struct ButtonAxisBinding {
    std::string axis;
    GamepadButton button;
    int sign;
  };
  std::array<ButtonLatch, static_cast<size_t>(GamepadButton::Count)> buttons_{};
  std::array<bool, static_cast<size_t>(GamepadButton::Count)> sampled_{};
  std::array<bool, static_cast<size_t>(GamepadButton::Count)> ignored_{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes_{};
  std::vector<ButtonBinding> buttonBindings_;
  std::vector<StickBinding> stickBindings_;
  std::vector<ButtonAxisBinding> buttonAxisBindings_;
  std::vector<StickButtonBinding> stickButtonBindings_;
};

}  // namespace engine
