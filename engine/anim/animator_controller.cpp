/*
 * Turns names into list positions by linear search, with one template serving parameters, states
 * and clips alike.
 */
#include "engine/anim/animator_controller.hpp"

namespace engine {
namespace {
template <class T>
int indexByName(const std::vector<T>& items, std::string_view n) {
  // With duplicate names the first one wins, and an empty list falls through to -1.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == n) return static_cast<int>(i);
  return -1;
}
}  // namespace

int AnimatorController::findParameter(std::string_view n) const { return indexByName(parameters, n); }
int AnimatorController::findState(std::string_view n) const { return indexByName(states, n); }
int AnimatorController::findClip(std::string_view n) const { return indexByName(clips, n); }

}  // namespace engine
