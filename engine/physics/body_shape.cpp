/*
 * Builds Box2D shapes from collider geometry and hands them on by type. The builders map points
 * through `toBody` before testing sizes, so the object's scale counts towards the limits. They
 * write `out` only once the checks have passed, setting `type` together with the matching member,
 * and shape() and assignTo() rely on that pairing.
 */
#include "engine/physics/body_shape.hpp"

#include <algorithm>

#include "engine/physics/box2d_convert.hpp"

namespace engine {
namespace {
float cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

const b2Shape& BodyShape::shape() const {
  switch (type) {
    case b2Shape::e_polygon:
      return polygon;
    case b2Shape::e_edge:
      return edge;
    default:
      return circle;
  }
}

void BodyShape::assignTo(b2Shape& target) const {
  switch (type) {
    case b2Shape::e_polygon:
      static_cast<b2PolygonShape&>(target) = polygon;
      break;
    case b2Shape::e_edge:
      static_cast<b2EdgeShape&>(target) = edge;
      break;
    default:
      static_cast<b2CircleShape&>(target) = circle;
      break;
  }
}

void appendPoints(const std::vector<Vec2>& points, std::vector<float>& out) {
  for (Vec2 p : points) {
    out.push_back(p.x);
    out.push_back(p.y);
  }
}

bool makeCircleShape(Vec2 centre, float radius, const Affine2& toBody, BodyShape& out) {
  // Like a round object under a stretched parent: the circle takes the larger of the two scales.
  float scale = std::max(Vec2{toBody.a, toBody.b}.length(), Vec2{toBody.c, toBody.d}.length());
  float r = radius * scale;
  // The negated comparison also refuses a NaN radius, which `r <= limit` would let through.
  if (!(r > 0.5f * b2_linearSlop)) return false;
  out.type = b2Shape::e_circle;
  out.circle.m_p = toB2(toBody.apply(centre));
  out.circle.m_radius = r;
  return true;
}

bool makePolygonShape(const Vec2* points, int count, const Affine2& toBody, BodyShape& out) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (int i = 0; i < count; ++i) v[i] = toB2(toBody.apply(points[i]));
  float area2 = 0;
  // Shoelace sum, twice the signed area: a unit square gives 2 counter-clockwise and -2 clockwise.
  for (int i = 0; i < count; ++i) area2 += cross(v[i], v[(i + 1) % count]);
  // A mirrored object turns the winding round.
  if (area2 < 0) {
    std::reverse(v, v + count);
    area2 = -area2;
  }
  if (area2 < 2 * b2_linearSlop * b2_linearSlop) return false;
  // The winding is counter-clockwise by now, so a convex corner has a cross product of zero or
  // more. Dividing by both lengths would give the sine of the turn, which makes the tolerance
  // independent of size: edges (1,0) then (0,-1) give -1 and are refused, while points in a
  // straight line pass.
  for (int i = 0; i < count; ++i) {
    b2Vec2 e1 = v[(i + 1) % count] - v[i];
    b2Vec2 e2 = v[(i + 2) % count] - v[(i + 1) % count];
    if (e1.Length() < b2_linearSlop) return false;
    if (cross(e1, e2) < -1e-6f * e1.Length() * e2.Length()) return false;  // concave
  }
  out.type = b2Shape::e_polygon;
  out.polygon.Set(v, count);
  return true;
}

bool makeEdgeShape(Vec2 a, Vec2 b, const Affine2& toBody, BodyShape& out) {
  b2Vec2 v1 = toB2(toBody.apply(a)), v2 = toB2(toBody.apply(b));
  if ((v2 - v1).Length() < b2_linearSlop) return false;
  out.type = b2Shape::e_edge;
  out.edge.SetTwoSided(v1, v2);
  return true;
}

}  // namespace engine
