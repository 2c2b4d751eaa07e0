#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct BodyRecord;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A 2D rigid body on its object. Dynamic bodies fall and are pushed; kinematic bodies move by
// their velocity only; static bodies stay where their object puts them. The colliders of the
// object and of its children (down to the next Rigidbody2D) sit on this body.
//
// The body follows its object: when something else moved the object since the last step (a
// script setting its position every frame, a moving parent), the body is moved there at the
// next step, keeping its velocity. After each step, dynamic and kinematic bodies write their
// position and rotation back to the object. Field edits take effect at the next step. A disabled
// Rigidbody2D is no body at all: its colliders fall back to the next body up or to static bodies.
class Rigidbody2D : public Behaviour {
 public:
  static void describe(TypeBuilder<Rigidbody2D>& type);
  ~Rigidbody2D() override;

  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;  // kg, > 0; the colliders' shapes give only the centre and inertia
  float gravityScale = 1;
  float linearDrag = 0;       // velocity damping, 1/s
  float angularDrag = 0.05f;  // spin damping, 1/s
  bool freezeRotation = false;
  bool simulated = true;  // off: neither the body nor its colliders take part in physics

  Vec2 velocity() const;  // units/s
  void setVelocity(Vec2 v);
  // A force (N) acts during the next step; an impulse (N·s) changes the velocity at once.
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  BodyRecord* record_ = nullptr;
  // Held while there is no Box2D body, and handed to it when it is made.
  Vec2 velocity_{0, 0};
  Vec2 pendingForce_{0, 0};
  Vec2 pendingImpulse_{0, 0};
};

}  // namespace engine
