#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// One Box2D shape of a collider, in the frame of the body it sits on (the body object's world
// position and rotation, without its scale).
struct BodyShape {
  b2Shape::Type type = b2Shape::e_circle;
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;

  const b2Shape& shape() const;
  // Copies this shape over a fixture's shape of the same type.
  void assignTo(b2Shape& target) const;
};

// Appends the coordinates of `points`, for colliders whose shape fields are a point list.
void appendPoints(const std::vector<Vec2>& points, std::vector<float>& out);

// Shape builders. Points are in the collider object's space; `toBody` maps them into the body
// frame (it carries the object's scale, so a negative x scale mirrors the shape). Each returns
// false, leaving `out` as it was, when the result would be too small or not convex.
bool makeCircleShape(Vec2 centre, float radius, const Affine2& toBody, BodyShape& out);
bool makePolygonShape(const Vec2* points, int count, const Affine2& toBody, BodyShape& out);
bool makeEdgeShape(Vec2 a, Vec2 b, const Affine2& toBody, BodyShape& out);

}  // namespace engine
