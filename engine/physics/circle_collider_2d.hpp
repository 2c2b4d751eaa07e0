#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// A circle centred on `offset`; a stretched object scales it by the larger of its two scales.
class CircleCollider2D : public Collider {
 public:
  static void describe(TypeBuilder<CircleCollider2D>& type);
  float radius = 0.5f;  // units, before the object's scale

 private:
  void shapeFields(std::vector<float>& out) const override;
  bool makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const override;
};

}  // namespace engine
