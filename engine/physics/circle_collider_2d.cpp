#include "engine/physics/circle_collider_2d.hpp"

#include "engine/physics/body_shape.hpp"

namespace engine {

void CircleCollider2D::shapeFields(std::vector<float>& out) const { out.push_back(radius); }

bool CircleCollider2D::makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const {
  out.resize(1);
  return makeCircleShape(offset, radius, toBody, out[0]);
}

}  // namespace engine
