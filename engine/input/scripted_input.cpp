/*
 * Feeds code-set state into each sampled frame: state_ persists between frames, while taps_ is
 * emptied once contributed.
 */
#include "engine/input/scripted_input.hpp"

namespace engine {

void ScriptedInput::setAxis(std::string_view axis, float value) {
  // combineAxis() ignores 0 and keeps the larger magnitude, so without this erase a change from 1
  // to 0.5 or 0 would stay at 1.
  auto it = state_.axes.find(axis);
  if (it != state_.axes.end()) state_.axes.erase(it);
  state_.combineAxis(axis, value);
}

void ScriptedInput::release(std::string_view button) {
  auto it = state_.held.find(button);
  if (it != state_.held.end()) state_.held.erase(it);
}

void ScriptedInput::clear() {
  state_.clear();
  taps_.clear();
}

void ScriptedInput::contribute(InputState& frame) {
  for (const auto& [axis, value] : state_.axes) frame.combineAxis(axis, value);
  for (const std::string& b : state_.held) frame.hold(b);
  for (const std::string& b : taps_) frame.hold(b);
  taps_.clear();
}

}  // namespace engine
