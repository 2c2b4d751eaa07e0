/*
 * Runs the fixed step and keeps game objects and Box2D bodies in agreement. Edits made to objects
 * and fields go into Box2D first, then the world steps, and writeBack() copies the movement out to
 * the objects. Contact callbacks only record touches in the ContactBook, whose deliver() runs
 * outside Step(), after the objects have their new poses. Construction registers what is already
 * live, and destruction unhooks every component from its record.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include "engine/physics/body_shape.hpp"
#include "engine/physics/box2d_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_book.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/kinematic_triggers.hpp"
#include "engine/physics/physics_queries.hpp"
#include "engine/physics/physics_records.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

// Box2D keeps plain pointers to this object, so callbacks_ is declared before world_ and is
// destroyed after it.
struct PhysicsWorld::Callbacks : b2ContactListener, b2ContactFilter {
  explicit Callbacks(PhysicsWorld& w) : world(w) {}
  void BeginContact(b2Contact* contact) override { world.contactBegan(contact); }
  void EndContact(b2Contact* contact) override { world.contactEnded(contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world.shouldCollide(a, b); }
  PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsSettings& settings)
    : Subsystem(FrameSlot::Physics),
      engine_(engine),
      settings_(settings),
      callbacks_(std::make_unique<Callbacks>(*this)),
      world_(std::make_unique<b2World>(toB2(settings.gravity))),
      contacts_(std::make_unique<ContactBook>()),
      appliedGravity_(settings.gravity) {
  // Bodies moved by their objects and triggers moved by scripts must be seen at every step.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  // Bodies first, so that colliders already live find theirs.
  for (Rigidbody2D* rb : engine_.findObjectsOfType<Rigidbody2D>())
    if (rb->isActiveAndEnabled()) addBody(*rb);
  for (Collider* c : engine_.findObjectsOfType<Collider>())
    if (c->isActiveAndEnabled()) addCollider(*c);
  // Joints are only registered here; makeJoints() builds them during the next step's sync, when
  // the bodies are in place.
  for (HingeJoint2D* j : engine_.findObjectsOfType<HingeJoint2D>())
    if (j->isActiveAndEnabled()) addJoint(*j);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& j : joints_) j->hinge->record_ = nullptr;
  for (ColliderRecord* r : colliders_) r->collider->record_ = nullptr;
  for (BodyRecord* r : bodies_) {
    // Kept on the component because makeBody() starts a new body from velocity_; it has to be read
    // before the world is reset.
    r->rigidbody->velocity_ = fromB2(r->body->GetLinearVelocity());
    r->rigidbody->record_ = nullptr;
  }
  world_->SetContactListener(nullptr);
  world_.reset();
}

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
  // Refilter() marks existing contacts, so the next step asks shouldCollide() about them again and
  // ends those the new matrix refuses.
  for (ColliderRecord* r : colliders_)
    for (b2Fixture* f : r->fixtures) f->Refilter();
  // Moving a body in place makes Box2D look for new pairs at the start of the next step.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetTransform(b->GetPosition(), b->GetAngle());
}

void PhysicsWorld::fixedStep(float dt) {
  syncBodies();
  contacts_->deliver();  // contacts ended by edits: a body switched off, a type changed
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  writeBack();
  contacts_->beginManualPass();
  touchKinematicTriggers(*world_, bodies_.live(), matrix_, *contacts_);
  contacts_->endManualPass();
  contacts_->queueStays();
  contacts_->deliver();
}

void PhysicsWorld::writeBack() {
  for (BodyRecord* r : bodies_) {
    if (r->type == BodyType::Static || !r->body->IsEnabled()) continue;
    const Vec2 p = fromB2(r->body->GetPosition());
    const float angle = r->body->GetAngle();
    // Bodies the step left alone are skipped, so their rotation does not pick up rounding from
    // radians to degrees and back.
    if (p == r->stepStartPosition && angle == r->stepStartAngle) continue;
    Object& o = r->rigidbody->object();
    if (p != r->stepStartPosition) o.setPosition(p);
    if (angle != r->stepStartAngle) o.setRotation(angle * kRadToDeg);
    // Read back from the object, not the body: the next syncPose() compares against the object,
    // and a rounding difference would look like a move made by game code.
    r->synced = poseOf(o);
  }
}

// Box2D calls these inside the step, so they only take notes.

void PhysicsWorld::contactBegan(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  ContactBook::Touch touch;
  // Box2D computes no manifold for sensors, so a trigger touch carries no points, normal or
  // velocities.
  if (!trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < touch.pointCount; ++i) touch.points[i] = fromB2(manifold.points[i]);
    touch.normal = fromB2(manifold.normal);
    const b2Vec2 at = touch.pointCount > 0 ? manifold.points[0] : fa->GetBody()->GetWorldCenter();
    // Taken now because the solver changes velocities later in the step. Spin counts too: 2 rad/s
    // at 3 units from the centre of mass adds 6 units/s at the point.
    touch.velocityA = fromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    touch.velocityB = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
  }
  contacts_->begin(*recordOf(*fa), *recordOf(*fb), trigger, touch);
}

// Also reached outside the step, when detach() destroys touching fixtures, so a record must stay
// valid until its fixtures are gone.
void PhysicsWorld::contactEnded(b2Contact* contact) {
  contacts_->end(*recordOf(*contact->GetFixtureA()), *recordOf(*contact->GetFixtureB()));
}

// Replaces Box2D's default rule, which would read the layer in groupIndex as a group: two fixtures
// on layer 3 would then collide whatever the matrix says.
bool PhysicsWorld::shouldCollide(b2Fixture* a, b2Fixture* b) const {
  return matrix_.collides(layerOf(*a), layerOf(*b));
}

}  // namespace engine
