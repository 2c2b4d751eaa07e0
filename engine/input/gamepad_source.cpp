/*
 * Turns controller events into the named axes and buttons the game reads. The event calls only
 * store state, as button latches and clamped axis values. When a frame is sampled, contribute runs
 * that state through four binding lists and adds the results to the frame. Bindings accumulate, so
 * one control can drive several names and one name can have several controls.
 */
#include "engine/input/gamepad_source.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

GamepadSource::GamepadSource() {
  bindStick(GamepadAxis::LeftX, "Horizontal");
  bindButtonAxis("Horizontal", GamepadButton::DpadLeft, GamepadButton::DpadRight);
  bindButton(GamepadButton::South, "Jump");
  bindButton(GamepadButton::West, "sword");
  bindButton(GamepadButton::East, "kunai");
  bindButton(GamepadButton::North, "fire");
  bindButton(GamepadButton::Start, "Pause");
  bindButton(GamepadButton::South, "Submit");
  bindButton(GamepadButton::DpadUp, "NavUp");
  bindButton(GamepadButton::DpadDown, "NavDown");
  bindButton(GamepadButton::DpadLeft, "NavLeft");
  bindButton(GamepadButton::DpadRight, "NavRight");
  bindStickButtons(GamepadAxis::LeftX, "NavLeft", "NavRight");
  // Down is positive on a stick, so the negative side of LeftY is up.
  bindStickButtons(GamepadAxis::LeftY, "NavUp", "NavDown");
}

void GamepadSource::buttonDown(GamepadButton b) {
  if (b < GamepadButton::Count) buttons_[index(b)].press();
}

void GamepadSource::buttonUp(GamepadButton b) {
  if (b < GamepadButton::Count) buttons_[index(b)].release();
}

void GamepadSource::axisMotion(GamepadAxis a, float value) {
  // A value that is not finite is dropped and the last good one stays; std::clamp would let a NaN
  // through.
  if (a < GamepadAxis::Count && std::isfinite(value)) axes_[static_cast<size_t>(a)] = std::clamp(value, -1.0f, 1.0f);
}

void GamepadSource::releaseAll() {
  for (ButtonLatch& b : buttons_) b.release();
  axes_.fill(0);
}

void GamepadSource::bindButton(GamepadButton b, std::string button) {
  buttonBindings_.push_back({b, std::move(button)});
}

void GamepadSource::bindStick(GamepadAxis a, std::string axis) { stickBindings_.push_back({a, std::move(axis)}); }

void GamepadSource::bindButtonAxis(std::string axis, GamepadButton negative, GamepadButton positive) {
  buttonAxisBindings_.push_back({std::move(axis), negative, positive});
}

void GamepadSource::bindStickButtons(GamepadAxis a, std::string negative, std::string positive) {
  stickButtonBindings_.push_back({a, std::move(negative), std::move(positive)});
}

// Removes only the mapping; held buttons and stick positions are kept.
void GamepadSource::clearBindings() {
  stickButtonBindings_.clear();
  buttonBindings_.clear();
  stickBindings_.clear();
  buttonAxisBindings_.clear();
}

float GamepadSource::shaped(float raw) const {
  float mag = std::fabs(raw);
  if (mag <= deadZone) return 0;
  // Rescaling avoids a jump at the edge of the dead zone: with deadZone 0.2, a raw 0.6 gives 0.4 /
  // 0.8 = 0.5.
  float out = deadZone < 1 ? (mag - deadZone) / (1 - deadZone) : 1.0f;
  return std::copysign(std::min(out, 1.0f), raw);
}

void GamepadSource::contribute(InputState& frame) {
  // Each latch is sampled once here and the result shared, as several bindings may use one button:
  // South serves both "Jump" and "Submit".
  for (size_t i = 0; i < buttons_.size(); ++i) sampled_[i] = buttons_[i].sample();
  for (const ButtonBinding& b : buttonBindings_)
    if (sampled_[index(b.pad)]) frame.hold(b.button);
  for (const StickBinding& s : stickBindings_) frame.combineAxis(s.axis, shaped(axes_[static_cast<size_t>(s.pad)]));
  for (const StickButtonBinding& b : stickButtonBindings_) {
    // The raw value is compared, not the shaped one: 0.55 holds the button, although shaped would
    // give 0.4375.
    const float v = axes_[static_cast<size_t>(b.pad)];
    if (v <= -kStickButtonThreshold) frame.hold(b.negative);
    if (v >= kStickButtonThreshold) frame.hold(b.positive);
  }
  // Opposite buttons cancel out: the negative one alone gives -1, both together give 0.
  for (const ButtonAxisBinding& a : buttonAxisBindings_)
    frame.combineAxis(a.axis, float(sampled_[index(a.positive)]) - float(sampled_[index(a.negative)]));
}

}  // namespace engine
