/*
 * Makes one edge for each two neighbouring points, so four points give three edges; one edge that
 * cannot be built rejects the whole collider.
 */
#include "engine/physics/edge_collider_2d.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/body_shape.hpp"

namespace engine {

void EdgeCollider2D::shapeFields(std::vector<float>& out) const { appendPoints(points, out); }

bool EdgeCollider2D::makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const {
  // This also keeps size() - 1 below from wrapping around on an empty list.
  if (points.size() < 2) return false;
  out.resize(points.size() - 1);
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (!makeEdgeShape(offset + points[i], offset + points[i + 1], toBody, out[i])) return false;
  return true;
}

void EdgeCollider2D::describe(TypeBuilder<EdgeCollider2D>& type) {
  type.describeBase<Collider>();
  ENGINE_FIELDS(type, points);
}
}  // namespace engine
