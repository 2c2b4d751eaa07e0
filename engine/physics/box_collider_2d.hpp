#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// An axis-aligned box in the object's space, centred on `offset`.
class BoxCollider2D : public Collider {
 public:
  static void describe(TypeBuilder<BoxCollider2D>& type);
  Vec2 size{1, 1};  // units, before the object's scale

 private:
  void shapeFields(std::vector<float>& out) const override;
  bool makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const override;
};

}  // namespace engine
