#pragma once
#include "engine/core/math.hpp"

namespace engine {

// A mouse or touch pointer going down, moving or lifting, in coordinates of the 1920 x 1080
// reference canvas (origin top left, y down) whatever the size of the output. Pointer 0 is the
// mouse; touch fingers are 1 and up.
struct PointerEvent {
  enum class Phase { Press, Move, Release };
  Phase phase = Phase::Press;
  int pointer = 0;
  Vec2 at;
  bool operator==(const PointerEvent&) const = default;
};

inline constexpr Vec2 kPointerReferenceSize{1920, 1080};

}  // namespace engine
