#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_book.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// The world's rigid bodies: made, removed, and their fields and mass carried over to Box2D.
namespace engine {
namespace {

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

constexpr float kLeastMass = 1e-4f;  // kg, for bodies whose mass field is not above 0

void checkMass(const Rigidbody2D& rb) {
  if (!(rb.mass > 0))
    logError("Rigidbody2D on '" + rb.object().path() + "': mass " + std::to_string(rb.mass) +
             " is not above 0; the body weighs " + std::to_string(kLeastMass) + " kg");
}
}  // namespace

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  if (rb.record_) return;
  BodyRecord* r = &bodies_.acquire();
  r->world = this;
  r->rigidbody = &rb;
  rb.record_ = r;
  makeBody(*r);
  // Colliders below that sat on a body further up, or on their own, now sit here.
  for (Collider* c : rb.object().getComponentsInChildren<Collider>()) {
    ColliderRecord* cr = c->record_;
    if (cr && ownerFor(*c, nullptr) != cr->owner) {
      detach(*cr);
      attach(*cr);
    }
  }
  contacts_->deliver();
}

void PhysicsWorld::makeBody(BodyRecord& r) {
  Rigidbody2D& rb = *r.rigidbody;
  r.synced = poseOf(rb.object());
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  def.position = toB2(r.synced.position);
  def.angle = r.synced.degrees * kDegToRad;
  def.linearVelocity = toB2(rb.velocity_);
  def.linearDamping = rb.linearDrag;
  def.angularDamping = rb.angularDrag;
  def.fixedRotation = rb.freezeRotation;
  def.gravityScale = rb.gravityScale;
  def.enabled = rb.simulated;
  r.body = world_->CreateBody(&def);
  r.type = rb.bodyType;
  r.mass = rb.mass;
  checkMass(rb);
  r.gravityScale = rb.gravityScale;
  r.linearDrag = rb.linearDrag;
  r.angularDrag = rb.angularDrag;
  r.freezeRotation = rb.freezeRotation;
  r.simulated = rb.simulated;
  applyMass(r);
  if (rb.pendingForce_ != Vec2{}) r.body->ApplyForceToCenter(toB2(rb.pendingForce_), true);
  if (rb.pendingImpulse_ != Vec2{}) r.body->ApplyLinearImpulseToCenter(toB2(rb.pendingImpulse_), true);
  rb.pendingForce_ = rb.pendingImpulse_ = {};
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  BodyRecord* r = rb.record_;
  if (!r) return;
  rb.velocity_ = fromB2(r->body->GetLinearVelocity());
  // Its colliders fall back to the next body up or to static bodies of their own; those whose
  // object is going away wait detached for their own removal.
  std::vector<ColliderRecord*> attached;
  attached.swap(r->colliders);
  for (ColliderRecord* cr : attached) {
    detach(*cr);
    const Object& o = cr->collider->object();
    if (!o.isDestroyed() && o.activeInHierarchy()) attach(*cr, r);
  }
  releaseJointsOf(*r);
  world_->DestroyBody(r->body);
  r->body = nullptr;
  r->rigidbody = nullptr;
  rb.record_ = nullptr;
  bodies_.release(*r);
  contacts_->deliver();
}

void PhysicsWorld::applyBodyFields(BodyRecord& r) {
  const Rigidbody2D& rb = *r.rigidbody;
  b2Body* b = r.body;
  if (rb.bodyType != r.type) {
    r.type = rb.bodyType;
    b->SetType(toB2(r.type));
    r.massDirty = true;
  }
  if (rb.gravityScale != r.gravityScale) b->SetGravityScale(r.gravityScale = rb.gravityScale);
  if (rb.linearDrag != r.linearDrag) b->SetLinearDamping(r.linearDrag = rb.linearDrag);
  if (rb.angularDrag != r.angularDrag) b->SetAngularDamping(r.angularDrag = rb.angularDrag);
  if (rb.freezeRotation != r.freezeRotation) {
    b->SetFixedRotation(r.freezeRotation = rb.freezeRotation);
    r.massDirty = true;
  }
  if (rb.mass != r.mass) {
    r.mass = rb.mass;
    r.massDirty = true;
    checkMass(rb);
  }
  if (rb.simulated != r.simulated) b->SetEnabled(r.simulated = rb.simulated);
}

void PhysicsWorld::applyMass(BodyRecord& r) {
  r.massDirty = false;
  if (r.type != BodyType::Dynamic) return;
  // The shapes give the centre and the spread of the mass; the field gives the amount.
  b2Body* b = r.body;
  b->ResetMassData();
  b2MassData data;
  b->GetMassData(&data);
  const float mass = std::max(r.mass, kLeastMass);
  const float centre2 = b2Dot(data.center, data.center);
  const float centralInertia = data.I - data.mass * centre2;
  data.I = data.mass > 0 ? centralInertia * mass / data.mass + mass * centre2 : 0;
  data.mass = mass;
  b->SetMassData(&data);
}

void PhysicsWorld::refreshMass(BodyRecord& r) {
  if (r.rigidbody->mass == r.mass) return;
  r.mass = r.rigidbody->mass;
  checkMass(*r.rigidbody);
  applyMass(r);
}

}  // namespace engine
