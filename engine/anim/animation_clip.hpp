#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/type_info.hpp"

namespace engine {

// A named operation an animation calls at a moment of its clip, on every behaviour of the
// animator's object that has it.
struct AnimationEvent {
  float time = 0;  // seconds from the clip start, within [0, length]
  std::string operation;
  OpArg argument;  // empty when the operation takes none
};

// Sprite frames shown one after the other. Immutable once loaded; shared by every animator.
struct AnimationClip {
  std::string name;
  std::vector<std::string> frames;  // sprite frame names, at least one
  std::vector<float> frameEnds;     // end of each frame in seconds, ascending; the last is the length
  bool loop = true;
  std::vector<AnimationEvent> events;  // sorted by time

  float length() const { return frameEnds.back(); }
  // Index of the frame shown at `time` seconds: a looping clip wraps, a single pass holds its last frame.
  size_t frameAt(double time, bool looping) const;
};

}  // namespace engine
