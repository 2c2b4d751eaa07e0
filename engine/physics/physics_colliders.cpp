#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/body_shape.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_book.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// The world's colliders: each on the nearest body above it, or on a static body of its own,
// with one Box2D fixture per shape.
namespace engine {

void PhysicsWorld::addCollider(Collider& c) {
  if (c.record_) return;
  ColliderRecord* r = &colliders_.acquire();
  r->world = this;
  r->collider = &c;
  c.record_ = r;
  attach(*r);
}

void PhysicsWorld::removeCollider(Collider& c) {
  ColliderRecord* r = c.record_;
  if (!r) return;
  detach(*r);
  if (r->fresh) {
    r->fresh = false;
    fresh_.erase(std::find(fresh_.begin(), fresh_.end(), r));
  }
  c.record_ = nullptr;
  r->collider = nullptr;
  colliders_.release(*r);
  contacts_->deliver();
}

BodyRecord* PhysicsWorld::ownerFor(const Collider& c, const BodyRecord* excluded) const {
  for (const Object* o = &c.object(); o; o = o->parent())
    for (const auto& b : o->behaviours())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(b.get()); rb && rb->record_ && rb->record_ != excluded)
        return rb->record_;
  return nullptr;
}

void PhysicsWorld::attach(ColliderRecord& r, BodyRecord* excluded) {
  r.owner = ownerFor(*r.collider, excluded);
  if (r.owner) {
    r.body = r.owner->body;
    r.owner->colliders.push_back(&r);
  } else {
    r.synced = poseOf(r.collider->object());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(r.synced.position);
    def.angle = r.synced.degrees * kDegToRad;
    r.body = world_->CreateBody(&def);
  }
  makeFixtures(r);
  if (r.owner) applyMass(*r.owner);
  // Code that adds a collider and then sets its size expects the next query to see that size.
  if (!r.fresh) {
    r.fresh = true;
    fresh_.push_back(&r);
  }
}

void PhysicsWorld::detach(ColliderRecord& r) {
  if (!r.body) return;
  destroyFixtures(r);    // Box2D ends the fixtures' contacts
  contacts_->endAll(r);  // and those found outside it
  if (r.owner) {
    auto& list = r.owner->colliders;
    list.erase(std::remove(list.begin(), list.end(), &r), list.end());
    r.owner->massDirty = true;
  } else {
    world_->DestroyBody(r.body);
  }
  r.owner = nullptr;
  r.body = nullptr;
}

void PhysicsWorld::makeFixtures(ColliderRecord& r) {
  const Collider& c = *r.collider;
  toBodyOf(r, r.toBody);  // attach() chose a body above the collider
  fields_.clear();
  c.shapeFields(fields_);
  r.fields.assign(fields_.begin(), fields_.end());
  r.offset = c.offset;
  r.layer = c.object().layer();
  r.trigger = c.isTrigger;
  r.friction = c.friction;
  r.bounciness = c.bounciness;
  shapes_.clear();
  r.shapeValid = c.makeShapes(r.toBody, shapes_);
  if (!r.shapeValid) {
    logError(c.type().name + " on '" + c.object().path() +
             "' makes no shape: too small, or not a convex polygon of 3 to 8 points");
    return;
  }
  b2FixtureDef def;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.isSensor = c.isTrigger;
  def.density = c.isTrigger ? 0 : 1;  // triggers do not move the centre of mass
  def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
  def.filter.groupIndex = static_cast<int16>(r.layer);
  for (const BodyShape& s : shapes_) {
    def.shape = &s.shape();
    r.fixtures.push_back(r.body->CreateFixture(&def));
  }
}

void PhysicsWorld::destroyFixtures(ColliderRecord& r) {
  for (b2Fixture* f : r.fixtures) r.body->DestroyFixture(f);
  r.fixtures.clear();
}

}  // namespace engine
