/*
 * Latches controller events as they come in and turns them, once per contribute() call, into held
 * button names and axis values in the frame's InputState. The event methods change only the
 * latches, the ignore flags and the raw axis values, and the binding lists decide what those
 * drive. Both kinds of button binding read the same sample of the latches.
 */
#include "engine/input/gamepad_source.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

void GamepadSource::buttonDown(GamepadButton b) {
  if (b < GamepadButton::Count) buttons_[index(b)].press();
}

void GamepadSource::buttonUp(GamepadButton b) {
  if (b >= GamepadButton::Count) return;
  buttons_[index(b)].release();
  ignored_[index(b)] = false;
}

std::optional<GamepadButton> GamepadSource::newPress() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].tapped && !ignored_[i]) return static_cast<GamepadButton>(i);
  return std::nullopt;
}

void GamepadSource::ignoreUntilReleased(GamepadButton b) {
  // Only a button still down is marked. Marking a released one would swallow its next press, since
  // the flag clears on release.
  if (b < GamepadButton::Count && buttons_[index(b)].down) ignored_[index(b)] = true;
}

void GamepadSource::axisMotion(GamepadAxis a, float value) {
  // NaN would pass through the clamp, so a value that is not finite is dropped and the last one
  // stays.
  if (a < GamepadAxis::Count && std::isfinite(value)) axes_[static_cast<size_t>(a)] = std::clamp(value, -1.0f, 1.0f);
}

void GamepadSource::releaseAll() {
  for (ButtonLatch& b : buttons_) b.release();
  ignored_.fill(false);
  axes_.fill(0);
}

void GamepadSource::bindButton(GamepadButton b, std::string button) {
  buttonBindings_.push_back({b, std::move(button)});
}

void GamepadSource::bindStick(GamepadAxis a, std::string axis) { stickBindings_.push_back({a, std::move(axis)}); }

void GamepadSource::bindButtonAxis(std::string axis, GamepadButton button, int sign) {
  buttonAxisBindings_.push_back({std::move(axis), button, sign});
}

void GamepadSource::bindStickButton(GamepadAxis a, std::string button, int sign) {
  stickButtonBindings_.push_back({a, std::move(button), sign});
}

void GamepadSource::clearBindings() {
  stickButtonBindings_.clear();
  buttonBindings_.clear();
  stickBindings_.clear();
  buttonAxisBindings_.clear();
}

float GamepadSource::shaped(float raw) const {
  float mag = std::fabs(raw);
  if (mag <= deadZone) return 0;
  // With a dead zone of 0.2, a raw -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5.
  float out = deadZone < 1 ? (mag - deadZone) / (1 - deadZone) : 1.0f;
  return std::copysign(std::min(out, 1.0f), raw);
}

void GamepadSource::contribute(InputState& frame) {
  // sample() must stand first: behind a false ignore test it would be skipped, and the tap would
  // stay latched.
  for (size_t i = 0; i < buttons_.size(); ++i) sampled_[i] = buttons_[i].sample() && !ignored_[i];
  for (const ButtonBinding& b : buttonBindings_)
    if (sampled_[index(b.pad)]) frame.hold(b.button);
  for (const StickBinding& s : stickBindings_) frame.combineAxis(s.axis, shaped(axes_[static_cast<size_t>(s.pad)]));
  for (const StickButtonBinding& b : stickButtonBindings_) {
    // The raw value, not the shaped one, meets the threshold, so the dead zone does not move it.
    const float v = axes_[static_cast<size_t>(b.pad)];
    if (v * float(b.sign) >= kStickButtonThreshold) frame.hold(b.button);
  }
  // All buttons of one axis act together: any pushing one way against any pushing the other.
  std::map<std::string_view, std::pair<bool, bool>> axisButtons;
  for (const ButtonAxisBinding& a : buttonAxisBindings_) {
    auto& [neg, pos] = axisButtons[a.axis];
    (a.sign < 0 ? neg : pos) = (a.sign < 0 ? neg : pos) || sampled_[index(a.button)];
  }
  for (const auto& [axis, held] : axisButtons) frame.combineAxis(axis, float(held.second) - float(held.first));
}

}  // namespace engine
