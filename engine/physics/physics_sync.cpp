#include <box2d/box2d.h>

#include "engine/physics/body_shape.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_book.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// Before each step (and before a query, for colliders just made): bodies and colliders follow
// what their objects and fields became since the last step.
namespace engine {
namespace {

bool sameAffine(const Affine2& x, const Affine2& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// Most objects are not rotated: skip the trigonometry for them.
Affine2 localMatrix(const Object& o) {
  const Vec2 p = o.localPosition(), s = o.localScale();
  if (o.localRotation() == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  return Affine2::trs(p, o.localRotation(), s);
}
}  // namespace

void PhysicsWorld::syncBodies() {
  if (settings_.gravity != appliedGravity_) {
    appliedGravity_ = settings_.gravity;
    world_->SetGravity(toB2(appliedGravity_));
  }
  for (BodyRecord* r : bodies_) {
    applyBodyFields(*r);
    syncPose(*r);
  }
  for (ColliderRecord* r : fresh_) r->fresh = false;
  fresh_.clear();
  // Memory-bound: each collider is a record, a behaviour and an object far apart, so ask for
  // the ones a few steps ahead early.
  const size_t n = colliders_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 8 < n) __builtin_prefetch(colliders_[i + 8]);
    if (i + 4 < n) __builtin_prefetch(colliders_[i + 4]->collider);
    if (i + 2 < n) __builtin_prefetch(&colliders_[i + 2]->collider->object());
    syncCollider(*colliders_[i]);
  }
  for (BodyRecord* r : bodies_) {
    if (r->massDirty) applyMass(*r);
    r->stepStartPosition = fromB2(r->body->GetPosition());
    r->stepStartAngle = r->body->GetAngle();
  }
  if (!joints_.empty()) makeJoints();
}

void PhysicsWorld::syncPose(BodyRecord& r) {
  const Pose now = poseOf(r.rigidbody->object());
  if (now != r.synced) {
    r.body->SetTransform(toB2(now.position), now.degrees * kDegToRad);
    r.synced = now;
  }
}

void PhysicsWorld::syncFresh() {
  // A collider just made has no contacts yet, so this never ends one.
  for (ColliderRecord* r : fresh_) {
    if (r->owner) syncPose(*r->owner);
    syncCollider(*r);
    r->fresh = false;
  }
  fresh_.clear();
}

void PhysicsWorld::syncCollider(ColliderRecord& r) {
  if (!r.body) return;
  const Collider& c = *r.collider;
  const Object& o = c.object();
  if (!r.owner) {
    const Pose now = poseOf(o);
    if (now != r.synced) {
      r.body->SetTransform(toB2(now.position), now.degrees * kDegToRad);
      r.synced = now;
    }
  }
  if (o.layer() != r.layer) {
    r.layer = o.layer();
    for (b2Fixture* f : r.fixtures) {
      b2Filter filter = f->GetFilterData();
      filter.groupIndex = static_cast<int16>(r.layer);
      f->SetFilterData(filter);
    }
    r.body->SetTransform(r.body->GetPosition(), r.body->GetAngle());  // pairs are looked for again at once
  }
  if (c.friction != r.friction) {
    r.friction = c.friction;
    for (b2Fixture* f : r.fixtures) f->SetFriction(r.friction);
  }
  if (c.bounciness != r.bounciness) {
    r.bounciness = c.bounciness;
    for (b2Fixture* f : r.fixtures) f->SetRestitution(r.bounciness);
  }
  Affine2 toBody;
  if (!toBodyOf(r, toBody)) {
    detach(r);
    attach(r);
    return;
  }
  fields_.clear();
  c.shapeFields(fields_);
  const bool reshaped = !sameAffine(toBody, r.toBody) || c.offset != r.offset || fields_ != r.fields;
  // A trigger turning solid (or back) starts its contacts afresh.
  if (c.isTrigger != r.trigger || (reshaped && !reshapeInPlace(r, toBody))) {
    destroyFixtures(r);
    contacts_->endAll(r);
    makeFixtures(r);
    if (r.owner) r.owner->massDirty = true;
  }
}

bool PhysicsWorld::reshapeInPlace(ColliderRecord& r, const Affine2& toBody) {
  // A flip or a resize keeps the fixtures, so contacts under way go on.
  shapes_.clear();
  if (!r.shapeValid || !r.collider->makeShapes(toBody, shapes_) || shapes_.size() != r.fixtures.size())
    return false;
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].type != r.fixtures[i]->GetType()) return false;
  for (size_t i = 0; i < shapes_.size(); ++i) shapes_[i].assignTo(*r.fixtures[i]->GetShape());
  r.toBody = toBody;
  r.offset = r.collider->offset;
  r.fields.assign(fields_.begin(), fields_.end());
  r.body->SetTransform(r.body->GetPosition(), r.body->GetAngle());  // refreshes the broad-phase boxes
  if (r.owner) r.owner->massDirty = true;
  return true;
}

bool PhysicsWorld::toBodyOf(const ColliderRecord& r, Affine2& out) const {
  const Object& c = r.collider->object();
  const Object& b = r.owner ? r.owner->rigidbody->object() : c;
  Affine2 chain;
  const Object* o = &c;
  for (; o && o != &b; o = o->parent()) chain = localMatrix(*o) * chain;
  if (!o) return false;  // moved out from under its body
  Affine2 linear;
  if (!b.parent()) {
    linear = {b.localScale().x, 0, 0, b.localScale().y, 0, 0};
  } else {
    Affine2 world = b.localToWorld();
    world.tx = world.ty = 0;
    linear = Affine2::trs({0, 0}, -b.rotation(), {1, 1}) * world;
  }
  out = linear * chain;
  return true;
}

}  // namespace engine
