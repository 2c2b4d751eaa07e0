/*
 * Builds a single circle from the collider's offset and radius, and reports the radius as the one
 * number besides the offset that decides the shape.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/body_shape.hpp"

namespace engine {

void CircleCollider2D::shapeFields(std::vector<float>& out) const { out.push_back(radius); }

bool CircleCollider2D::makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const {
  out.resize(1);
  return makeCircleShape(offset, radius, toBody, out[0]);
}

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& type) {
  type.describeBase<Collider>();
  ENGINE_FIELDS(type, radius);
}
}  // namespace engine
