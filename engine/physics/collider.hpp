#pragma once
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody2D;
struct BodyShape;
struct ColliderRecord;

// A contact between two solid colliders as one side sees it. Pointers are valid during the
// callback only.
struct Collision {
  Collider* other = nullptr;  // the collider touched
  Collider* self = nullptr;   // this side's collider (on the receiving object or on its body)
  Vec2 points[2];             // world contact points; none when the contact ends
  int pointCount = 0;
  Vec2 normal;            // unit, from the other collider towards this one
  Vec2 relativeVelocity;  // the other side's velocity minus this side's, units/s
};

// Base of the 2D colliders. A collider sits on the nearest enabled Rigidbody2D of its object or
// its parents, or else on a static body of its own. Its shape follows the object's world
// position, rotation and scale (a negative x scale mirrors shape and offset); field edits take
// effect at the next physics step. A disabled collider takes no part in physics; switched on
// while overlapping something, it reports the contact at the next step.
//
// Contacts are reported to every behaviour of the collider's object and of its body's object
// (disabled behaviours included, so that a contact can switch one on): trigger enter / stay
// (each step while touching, the first step included) / exit when either side is a trigger,
// collision enter / exit otherwise. Triggers touch wherever a non-static body takes part
// (kinematic against static included); solid contacts need a dynamic body. Removing or
// deactivating an object ends its contacts and only the side still live hears the exit, so an
// object that must undo something on leaving (a platform carrying the hero) does it before it
// is removed.
class Collider : public Behaviour {
 public:
  static void describe(TypeBuilder<Collider>& type);
  ~Collider() override;

  bool isTrigger = false;  // reports trigger contacts and pushes nothing
  Vec2 offset{0, 0};       // shape centre in the object's local space
  float friction = 0.4f;
  float bounciness = 0;  // 0 (no bounce) to 1

  // The body this collider sits on; null when it is on a static body of its own.
  Rigidbody2D* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider() = default;

 private:
  friend class PhysicsWorld;

  // The numbers besides the offset that decide the shape, so edits are noticed between steps.
  virtual void shapeFields(std::vector<float>& out) const = 0;
  // Box2D shapes in the body frame, `toBody` mapping object space into it; false when the fields
  // make no valid shape.
  virtual bool makeShapes(const Affine2& toBody, std::vector<BodyShape>& out) const = 0;

  ColliderRecord* record_ = nullptr;
};

}  // namespace engine
