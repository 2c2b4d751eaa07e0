#pragma once
// The engine's vectors and Box2D's; internal to engine/physics.
#include <box2d/box2d.h>

#include "engine/core/math.hpp"

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine
