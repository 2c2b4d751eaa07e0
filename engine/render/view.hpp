#pragma once
#include "engine/core/math.hpp"

namespace engine {

// The part of the world an output shows: an orthographic view centred on `center`, `halfHeight`
// world units from the centre to the top edge, the width following the output's aspect.
struct View {
  Vec2 center{0, 0};
  float halfHeight = 8;
  Color background{0.36f, 0.62f, 0.86f, 1};
  Color backgroundBottom{0, 0, 0, 0};  // alpha above 0: bands from `background` down to this

  // World point → output pixel (origin top left, y down).
  Vec2 toScreen(Vec2 world, int width, int height) const {
    const float k = static_cast<float>(height) / (2 * halfHeight);
    return {(world.x - center.x) * k + width * 0.5f, height * 0.5f - (world.y - center.y) * k};
  }
  Vec2 toWorld(Vec2 screen, int width, int height) const {
    const float k = static_cast<float>(height) / (2 * halfHeight);
    return {(screen.x - width * 0.5f) / k + center.x, (height * 0.5f - screen.y) / k + center.y};
  }
};

}  // namespace engine
