#pragma once
#include "engine/core/behaviour.hpp"

namespace engine {

// Clips everything below its object to the object's rect (a scrolling credits roll stays inside
// its panel). The object's own images still draw in full; masks inside masks clip to both.
// Pointer hits outside the mask's rect do not reach the clipped children.
class RectMask : public Behaviour {};

}  // namespace engine
