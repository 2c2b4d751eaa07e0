/*
 * Turns the box's size and offset into a four-corner polygon in the body frame, and lists the size
 * so that edits to it are noticed between steps.
 */
#include "engine/physics/box_collider_2d.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/body_shape.hpp"

namespace engine {

void BoxCollider2D::shapeFields(std::vector<float>& out) const {
  out.push_back(size.x);
  out.push_back(size.y);
}

bool BoxCollider2D::makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const {
  // Half extents: size {2, 1} at offset {3, 0} gives corners from {2, -0.5} to {4, 0.5}.
  const Vec2 h = size * 0.5f;
  const Vec2 corners[4] = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                           offset + Vec2{-h.x, h.y}};
  out.resize(1);
  return makePolygonShape(corners, 4, toBody, out[0]);
}

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& type) {
  type.describeBase<Collider>();
  ENGINE_FIELDS(type, size);
}
}  // namespace engine
