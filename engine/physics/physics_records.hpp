#pragma once
// What the world keeps about each registered body and collider; internal to engine/physics.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/rigidbody_2d.hpp"

class b2Body;
class b2Fixture;
class b2Joint;

namespace engine {

class Collider;
class HingeJoint2D;
class PhysicsWorld;
struct ColliderRecord;

// World position and rotation (degrees) of an object, as its body last matched it.
struct Pose {
  Vec2 position;
  float degrees = 0;
  bool operator==(const Pose&) const = default;
};

inline Pose poseOf(const Object& o) { return {o.position(), o.rotation()}; }

struct BodyRecord {
  PhysicsWorld* world = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  b2Body* body = nullptr;
  size_t index = 0;  // in the world's body list
  std::vector<ColliderRecord*> colliders;
  Pose synced;
  float stepStartAngle = 0;  // radians, before the step, to notice a turn worth writing back
  Vec2 stepStartPosition;
  // Field values the body has now.
  BodyType type = BodyType::Dynamic;
  float mass = 1, gravityScale = 1, linearDrag = 0, angularDrag = 0;
  bool freezeRotation = false, simulated = true;
  bool massDirty = false;
};

struct ColliderRecord {
  PhysicsWorld* world = nullptr;
  Collider* collider = nullptr;
  BodyRecord* owner = nullptr;  // null: `body` is a static body of the collider's own
  b2Body* body = nullptr;       // null while detached
  size_t index = 0;             // in the world's collider list
  std::vector<b2Fixture*> fixtures;
  std::vector<uint32_t> pairs;  // touching pairs (ContactBook ids)
  Pose synced;                  // of the own static body
  // What the current fixtures were made from.
  Affine2 toBody;
  std::vector<float> fields;
  Vec2 offset;
  int layer = 0;
  bool trigger = false;
  float friction = 0, bounciness = 0;
  bool shapeValid = true;
  bool fresh = false;  // attached since the last step; queries bring it up to date first
};

struct JointRecord {
  PhysicsWorld* world = nullptr;
  HingeJoint2D* hinge = nullptr;
  b2Joint* joint = nullptr;  // null until both bodies exist
  const BodyRecord* bodyA = nullptr;
  const BodyRecord* bodyB = nullptr;  // null: the world
};

}  // namespace engine
