/*
 * Merges named axis readings into one frame and reads them back, with an axis that has no entry
 * reading as 0.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float InputState::axis(std::string_view name) const {
  auto it = axes.find(name);
  return it == axes.end() ? 0.0f : it->second;
}

void InputState::combineAxis(std::string_view name, float value) {
  value = std::clamp(value, -1.0f, 1.0f);
  if (value == 0.0f) return;
  auto it = axes.find(name);
  // On equal magnitudes the earlier value wins: 1 followed by -1 stays 1.
  if (it == axes.end())
    axes.emplace(std::string(name), value);
  else if (std::fabs(value) > std::fabs(it->second))
    it->second = value;
}

}  // namespace engine
