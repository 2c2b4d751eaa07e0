/*
 * Finds the frame to show by binary search in the frame end times.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

size_t AnimationClip::frameAt(double time, bool looping) const {
  const double len = length();
  if (looping) time = std::fmod(std::max(0.0, time), len);
  // The first end after the time marks the frame: with ends 0.1, 0.2 and 0.3 a time of 0.2 gives
  // index 2; a single pass at 5 gives 3, held to 2.
  auto it = std::upper_bound(frameEnds.begin(), frameEnds.end(), static_cast<float>(time));
  return std::min(static_cast<size_t>(it - frameEnds.begin()), frames.size() - 1);
}

}  // namespace engine
