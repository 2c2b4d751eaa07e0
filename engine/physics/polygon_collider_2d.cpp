/*
 * Shifts the corner points by the offset and builds a single body shape from them; the points
 * themselves stay unshifted.
 */
#include "engine/physics/polygon_collider_2d.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/body_shape.hpp"

namespace engine {

void PolygonCollider2D::shapeFields(std::vector<float>& out) const { appendPoints(points, out); }

bool PolygonCollider2D::makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const {
  // Must come before the copy below: `shifted` holds b2_maxPolygonVertices points, and a longer
  // list would write past its end.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  Vec2 shifted[b2_maxPolygonVertices];
  for (size_t i = 0; i < points.size(); ++i) shifted[i] = offset + points[i];
  out.resize(1);
  return makePolygonShape(shifted, static_cast<int>(points.size()), toBody, out[0]);
}

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& type) {
  type.describeBase<Collider>();
  ENGINE_FIELDS(type, points);
}
}  // namespace engine
