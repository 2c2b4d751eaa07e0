#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// An open line through `points` (at least two, in the object's space, shifted by `offset`),
// solid from both sides.
class EdgeCollider2D : public Collider {
 public:
  static void describe(TypeBuilder<EdgeCollider2D>& type);
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

 private:
  void shapeFields(std::vector<float>& out) const override;
  bool makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const override;
};

}  // namespace engine
