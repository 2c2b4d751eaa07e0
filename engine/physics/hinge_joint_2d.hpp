#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Rigidbody2D;
struct JointRecord;

// Pins the Rigidbody2D of this object to a pivot it turns about (a pendulum): fixed in the world,
// or carried by another body. The pivot is `anchor` in this object's space, taken where the
// objects stand when the joint is made (at the first step both bodies exist).
class HingeJoint2D : public Behaviour {
 public:
  static void describe(TypeBuilder<HingeJoint2D>& type);
  ~HingeJoint2D() override;

  Vec2 anchor{0, 0};
  Ref<Rigidbody2D> connectedBody;  // null: the pivot is fixed in the world

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  JointRecord* record_ = nullptr;
};

}  // namespace engine
