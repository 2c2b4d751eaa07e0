#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/body_shape.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_book.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/kinematic_triggers.hpp"
#include "engine/physics/physics_queries.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {
namespace {

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

Pose poseOf(const Object& o) { return {o.position(), o.rotation()}; }

bool sameAffine(const Affine2& x, const Affine2& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

constexpr float kLeastMass = 1e-4f;  // kg, for bodies whose mass field is not above 0

void checkMass(const Rigidbody2D& rb) {
  if (!(rb.mass > 0))
    logError("Rigidbody2D on '" + rb.object().path() + "': mass " + std::to_string(rb.mass) +
             " is not above 0; the body weighs " + std::to_string(kLeastMass) + " kg");
}

// Most objects are not rotated: skip the trigonometry for them.
Affine2 localMatrix(const Object& o) {
  const Vec2 p = o.localPosition(), s = o.localScale();
  if (o.localRotation() == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  return Affine2::trs(p, o.localRotation(), s);
}
}  // namespace

struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter {
  explicit Callbacks(PhysicsWorld& w) : world(w) {}
  void BeginContact(b2Contact* contact) override { world.contactBegan(contact); }
  void EndContact(b2Contact* contact) override { world.contactEnded(contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world.shouldCollide(a, b); }
  PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsSettings& settings)
    : engine_(engine),
      settings_(settings),
      callbacks_(std::make_unique<Callbacks>(*this)),
      world_(std::make_unique<b2World>(toB2(settings.gravity))),
      contacts_(std::make_unique<ContactBook>()),
      appliedGravity_(settings.gravity) {
  // Bodies moved by their objects and triggers moved by scripts must be seen at every step.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  engine_.addSubsystem(this);
  // Bodies first, so that colliders already live find theirs.
  for (Rigidbody2D* rb : engine_.findObjectsOfType<Rigidbody2D>())
    if (rb->isActiveAndEnabled()) addBody(*rb);
  for (Collider* c : engine_.findObjectsOfType<Collider>())
    if (c->isActiveAndEnabled()) addCollider(*c);
  for (HingeJoint2D* j : engine_.findObjectsOfType<HingeJoint2D>())
    if (j->isActiveAndEnabled()) addJoint(*j);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& j : joints_) j->hinge->record_ = nullptr;
  for (ColliderRecord* r : colliders_) r->collider->record_ = nullptr;
  for (BodyRecord* r : bodies_) {
    r->rigidbody->velocity_ = fromB2(r->body->GetLinearVelocity());
    r->rigidbody->record_ = nullptr;
  }
  world_->SetContactListener(nullptr);
  world_.reset();
  engine_.removeSubsystem(this);
  resignCurrent();
}

PhysicsWorld* PhysicsWorld::current() { return currentInstance(); }

bool PhysicsWorld::loadLayers(const std::string& path) {
  std::optional<LayerConfig> config = readLayerConfig(path);
  if (!config) return false;
  Layers::set(std::move(config->names));
  setCollisionMatrix(config->matrix);
  return true;
}

void PhysicsWorld::setCollisionMatrix(const CollisionMatrix& matrix) {
  matrix_ = matrix;
  refilterAll();
}

void PhysicsWorld::refilterAll() {
  for (ColliderRecord* r : colliders_)
    for (b2Fixture* f : r->fixtures) f->Refilter();
  // Moving a body in place makes Box2D look for new pairs at the start of the next step.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetTransform(b->GetPosition(), b->GetAngle());
}

// ---- bodies ----

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  if (rb.record_) return;
  BodyRecord* r;
  if (freeBodies_.empty()) {
    bodyRecords_.push_back(std::make_unique<BodyRecord>());
    r = bodyRecords_.back().get();
  } else {
    r = freeBodies_.back();
    freeBodies_.pop_back();
  }
  r->world = this;
  r->rigidbody = &rb;
  r->index = bodies_.size();
  bodies_.push_back(r);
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
  bodies_[r->index] = bodies_.back();
  bodies_[r->index]->index = r->index;
  bodies_.pop_back();
  freeBodies_.push_back(r);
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

// ---- colliders ----

void PhysicsWorld::addCollider(Collider& c) {
  if (c.record_) return;
  ColliderRecord* r;
  if (freeColliders_.empty()) {
    colliderRecords_.push_back(std::make_unique<ColliderRecord>());
    r = colliderRecords_.back().get();
  } else {
    r = freeColliders_.back();
    freeColliders_.pop_back();
  }
  r->world = this;
  r->collider = &c;
  r->index = colliders_.size();
  colliders_.push_back(r);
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
  colliders_[r->index] = colliders_.back();
  colliders_[r->index]->index = r->index;
  colliders_.pop_back();
  freeColliders_.push_back(r);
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
  destroyFixtures(r);  // Box2D ends the fixtures' contacts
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

// ---- joints ----

void PhysicsWorld::addJoint(HingeJoint2D& j) {
  if (j.record_) return;
  joints_.push_back(std::make_unique<JointRecord>());
  JointRecord& r = *joints_.back();
  r.world = this;
  r.hinge = &j;
  j.record_ = &r;
}

void PhysicsWorld::removeJoint(HingeJoint2D& j) {
  JointRecord* r = j.record_;
  if (!r) return;
  if (r->joint) world_->DestroyJoint(r->joint);
  j.record_ = nullptr;
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& p) { return p.get() == r; });
  joints_.erase(it);
}

void PhysicsWorld::releaseJointsOf(const BodyRecord& r) {
  // Box2D would take the joints with the body; they are made again once both bodies exist.
  for (auto& j : joints_)
    if (j->joint && (j->bodyA == &r || j->bodyB == &r)) {
      world_->DestroyJoint(j->joint);
      j->joint = nullptr;
    }
}

void PhysicsWorld::makeJoints() {
  for (auto& j : joints_) {
    if (j->joint) continue;
    HingeJoint2D& hinge = *j->hinge;
    const Rigidbody2D* own = hinge.getComponent<Rigidbody2D>();
    const Rigidbody2D* other = hinge.connectedBody.get();
    if (!own || !own->record_ || (other && !other->record_) || other == own) continue;
    j->bodyA = own->record_;
    j->bodyB = other ? other->record_ : nullptr;
    if (!j->bodyB && !worldAnchor_) {
      b2BodyDef still;  // static, without fixtures: the world's side of its joints
      worldAnchor_ = world_->CreateBody(&still);
    }
    b2RevoluteJointDef def;
    def.Initialize(j->bodyA->body, j->bodyB ? j->bodyB->body : worldAnchor_,
                   toB2(hinge.object().transformPoint(hinge.anchor)));
    j->joint = world_->CreateJoint(&def);
  }
}

// ---- stepping ----

void PhysicsWorld::fixedStep(float dt) {
  syncBodies();
  contacts_->deliver();  // contacts ended by edits: a body switched off, a type changed
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  writeBack();
  contacts_->beginManualPass();
  touchKinematicTriggers(*world_, bodies_, matrix_, *contacts_);
  contacts_->endManualPass();
  contacts_->queueStays();
  contacts_->deliver();
}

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
  if (!r.shapeValid || !r.collider->makeShapes(toBody, shapes_) || shapes_.size() != r.fixtures.size()) return false;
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

void PhysicsWorld::writeBack() {
  for (BodyRecord* r : bodies_) {
    if (r->type == BodyType::Static || !r->body->IsEnabled()) continue;
    const Vec2 p = fromB2(r->body->GetPosition());
    const float angle = r->body->GetAngle();
    if (p == r->stepStartPosition && angle == r->stepStartAngle) continue;
    Object& o = r->rigidbody->object();
    if (p != r->stepStartPosition) o.setPosition(p);
    if (angle != r->stepStartAngle) o.setRotation(angle * kRadToDeg);
    r->synced = poseOf(o);
  }
}

// ---- Box2D callbacks: inside the step, so they only take notes ----

void PhysicsWorld::contactBegan(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  ContactBook::Touch touch;
  if (!trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < touch.pointCount; ++i) touch.points[i] = fromB2(manifold.points[i]);
    touch.normal = fromB2(manifold.normal);
    const b2Vec2 at = touch.pointCount > 0 ? manifold.points[0] : fa->GetBody()->GetWorldCenter();
    touch.velocityA = fromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    touch.velocityB = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
  }
  contacts_->begin(*recordOf(*fa), *recordOf(*fb), trigger, touch);
}

void PhysicsWorld::contactEnded(b2Contact* contact) {
  contacts_->end(*recordOf(*contact->GetFixtureA()), *recordOf(*contact->GetFixtureB()));
}

bool PhysicsWorld::shouldCollide(b2Fixture* a, b2Fixture* b) const {
  return matrix_.collides(layerOf(*a), layerOf(*b));
}

// ---- queries ----

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask) {
  if (!fresh_.empty()) syncFresh();
  return castRay(*world_, {layerMask, settings_.queriesHitTriggers, settings_.queriesStartInColliders}, origin,
                 direction, length);
}

Collider* PhysicsWorld::overlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
  if (!fresh_.empty()) syncFresh();
  Collider* found = nullptr;
  overlapCircleFixtures(*world_, {layerMask, settings_.queriesHitTriggers, false}, centre, radius, [&](Collider* c) {
    found = c;
    return false;
  });
  return found;
}

size_t PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out,
                                      uint32_t layerMask) {
  if (!fresh_.empty()) syncFresh();
  out.clear();
  overlapCircleFixtures(*world_, {layerMask, settings_.queriesHitTriggers, false}, centre, radius, [&](Collider* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return true;
  });
  return out.size();
}

RaycastHit raycast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world ? world->raycast(origin, direction, length, layerMask) : RaycastHit{};
}

Collider* overlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world ? world->overlapCircle(centre, radius, layerMask) : nullptr;
}

}  // namespace engine
