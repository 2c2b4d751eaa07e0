#pragma once
#include <array>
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
// controllers feed the one source. Starts with the game's bindings: "Horizontal" on the left
// stick and the d-pad, "Jump" on South, "sword" on West, "kunai" on East, "fire" on North; for
// the menus "Submit" on South, "Pause" on Start and "NavUp" / "NavDown" / "NavLeft" / "NavRight"
// on the d-pad and the left stick pushed past half way.
class GamepadSource : public InputSource {
 public:
  GamepadSource();

  void buttonDown(GamepadButton b);
  void buttonUp(GamepadButton b);
  // Stick axes in -1..1 (right and down positive, as controllers report them; SDL's raw values
  // divided by 32767), triggers in 0..1.
  void axisMotion(GamepadAxis a, float value);
  void releaseAll();  // controller removed or focus lost

  // Stick values within the dead zone read 0; beyond it they are rescaled to start from 0.
  float deadZone = 0.2f;

  void bindButton(GamepadButton b, std::string button);
  void bindStick(GamepadAxis a, std::string axis);
  void bindButtonAxis(std::string axis, GamepadButton negative, GamepadButton positive);
  // The stick held past kStickButtonThreshold one way or the other holds a named button.
  void bindStickButtons(GamepadAxis a, std::string negative, std::string positive);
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
    std::string negative, positive;
  };
  struct ButtonAxisBinding {
    std::string axis;
    GamepadButton negative, positive;
  };
  std::array<ButtonLatch, static_cast<size_t>(GamepadButton::Count)> buttons_{};
  std::array<bool, static_cast<size_t>(GamepadButton::Count)> sampled_{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes_{};
  std::vector<ButtonBinding> buttonBindings_;
  std::vector<StickBinding> stickBindings_;
  std::vector<ButtonAxisBinding> buttonAxisBindings_;
  std::vector<StickButtonBinding> stickButtonBindings_;
};

}  // namespace engine
