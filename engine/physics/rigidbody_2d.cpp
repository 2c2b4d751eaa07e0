/*
 * Velocity and pushes work with or without a live Box2D body: with a record_ they act on that
 * body, without one they gather in members until the world's addBody makes one. Enabling asks for
 * the body; disabling and destruction both give it up, and the null check lets the second of them
 * pass.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (record_) record_->world->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (!record_) return velocity_;
  b2Vec2 v = record_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (record_)
    record_->body->SetLinearVelocity({v.x, v.y});
  else
    velocity_ = v;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
  if (record_) {
    record_->world->refreshMass(*record_);  // a mass just set counts for this push
    if (mode == ForceMode::Force)
      record_->body->ApplyForceToCenter({force.x, force.y}, true);
    else
      record_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
  }
}

// With no world, or one this object does not belong to, nothing is added and setters keep storing
// values.
void Rigidbody2D::onEnable() {
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  if (world && world->belongsHere(object())) world->addBody(*this);
}

void Rigidbody2D::onDisable() {
  if (record_) record_->world->removeBody(*this);
}

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& type) {
  ENGINE_FIELDS(type, bodyType, mass, gravityScale, linearDrag, angularDrag, freezeRotation, simulated);
}

}  // namespace engine
