#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// A convex polygon of 3 to 8 `points` in the object's space, shifted by `offset`, in either
// winding order.
class PolygonCollider2D : public Collider {
 public:
  static void describe(TypeBuilder<PolygonCollider2D>& type);
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

 private:
  void shapeFields(std::vector<float>& out) const override;
  bool makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const override;
};

}  // namespace engine
