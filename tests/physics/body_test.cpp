/*
 * Checks how rigid bodies move by running the physics world for a counted number of 0.02 s steps
 * and comparing the outcome with hand-worked values. Tests build their scene with the PhysicsTest
 * helpers, step it, then read positions and velocities back from the objects and bodies. Several
 * scenes switch gravity off or freeze rotation so that one effect can be measured alone. The
 * repeatability test is the exception: it builds its own engines and compares two runs with each
 * other.
 */
#include <cmath>

#include "engine/physics/hinge_joint_2d.hpp"
#include "tests/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, BoxFallsLandsOnGroundAndLeavesIt) {
  // The ground gets its own recorder because both sides of the landing are checked.
  listen(ground());
  Object* crate = make("Crate", {0, 5});
  box(crate, {1, 1});
  Rigidbody2D* rb = body(crate);
  rb->freezeRotation = true;
  ContactRecorder* rec = listen(crate);

  steps(25);  // half a second of free fall: 5 - g t² / 2
  EXPECT_NEAR(crate->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.5f, 0.1f);
  EXPECT_EQ(journal.countPrefix("Crate:hit"), 0);

  // The crate's centre falls 4.5 units before it touches, which takes about 0.96 s or 48 steps. So
  // step 25 was still in the air, and by step 125 it has landed and settled with its centre half
  // its height above y = 0.
  steps(100);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate->position().x, 0, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
  // One hit per side over the whole landing: a crate that lost touch while settling and came down
  // again would count twice.
  EXPECT_EQ(journal.count("Crate:hit:Ground"), 1);
  EXPECT_EQ(journal.count("Ground:hit:Crate"), 1);
  EXPECT_NEAR(rec->lastCollision.normal.y, 1, 1e-4f);  // from the ground up into the crate
  EXPECT_GT(rec->lastCollision.relativeVelocity.y, 5);  // seen from the crate, the ground came up fast
  EXPECT_GE(rec->lastCollision.pointCount, 1);

  // At 8 units/s, five steps lift the crate about 0.75 units, enough to break contact and far too
  // short a time for it to fall back and hit again.
  rb->setVelocity({0, 8});
  steps(5);
  EXPECT_EQ(journal.count("Crate:unhit:Ground"), 1);
  EXPECT_EQ(journal.count("Ground:unhit:Crate"), 1);
}

TEST_F(BodyTest, FieldsSetBeforeTheBodyExistsReachIt) {
  Object* o = make("Thrown", {0, 0});
  // Inactive before the body is added, so the velocity and the impulse have to be remembered until
  // activation. Together they give (3, 10) units/s, and 50 steps make one second, hence the
  // position (3, 10).
  o->setActive(false);
  Rigidbody2D* rb = body(o, BodyType::Dynamic, 0);
  rb->setVelocity({3, 0});
  rb->addForce({0, 10}, ForceMode::Impulse);  // mass 1: +10 units/s
  o->setActive(true);
  steps(50);
  EXPECT_NEAR(o->position().x, 3, 1e-3f);
  EXPECT_NEAR(o->position().y, 10, 1e-3f);

  // A mass changed on a live body must count for the next impulse: 10 / 2 adds 5 to the 10 it
  // already had.
  rb->mass = 2;
  rb->addForce({0, 10}, ForceMode::Impulse);
  steps(1);
  EXPECT_NEAR(rb->velocity().y, 15, 1e-3f);
  rb->addForce({0, 100});  // a force acts over one step: 100 N · 0.02 s / 2 kg
  steps(1);
  EXPECT_NEAR(rb->velocity().y, 16, 1e-3f);

  rb->mass = 0;  // bad scene data: said once, and the body still moves sanely
  steps(3);
  EXPECT_EQ(Log::errorCount(), 1);
  EXPECT_TRUE(std::isfinite(o->position().y));
  EXPECT_NEAR(rb->velocity().y, 16, 1e-3f);
}

TEST_F(BodyTest, BodiesFollowObjectsMovedByScripts) {
  ground();
  // A heavy walker whose script sets its position each frame still stands on the ground.
  Object* walker = make("Walker", {0, 0.5f}, "Enemy");
  box(walker, {1, 1});
  Rigidbody2D* rb = body(walker);
  rb->mass = 5000;
  rb->freezeRotation = true;
  for (int i = 0; i < 60; ++i) {
    // Writes the whole position, so the height from the last step is fed back each frame. Any
    // sinking would add up over the 60 frames and show in the y check below, while x gains 60 ·
    // 0.05 = 3.
    walker->setPosition(walker->position() + Vec2{0.05f, 0});
    steps(1);
  }
  EXPECT_NEAR(walker->position().x, 3, 1e-3f);
  EXPECT_NEAR(walker->position().y, 0.5f, 0.02f);

  // A dynamic body parented to a moving platform rides along.
  Object* platform = make("Platform", {10, 0});
  Object* rider = make("Rider", {10, 3});
  box(rider, {1, 1});
  body(rider, BodyType::Dynamic, 0);
  // The expected x of 11 needs two things: setParent keeps the rider's world position at 10, and
  // ten platform moves of 0.1 then carry it along.
  rider->setParent(platform);
  for (int i = 0; i < 10; ++i) {
    platform->setPosition(platform->position() + Vec2{0.1f, 0});
    steps(1);
  }
  EXPECT_NEAR(rider->position().x, 11, 1e-3f);
  EXPECT_NEAR(rider->position().y, 3, 1e-3f);

  // A collider taken out from under its body stays with its object.
  Object* carrier = make("Carrier", {20, 5});
  body(carrier, BodyType::Dynamic, 0);
  Object* bag = make("Bag", {1, 0}, "Default", carrier);
  auto* bagCollider = bag->addComponent<CircleCollider2D>();
  EXPECT_EQ(bagCollider->attachedRigidbody(), carrier->getComponent<Rigidbody2D>());
  // The bag sits at local (1, 0) under a carrier at (20, 5), so it is at (21, 5) in the world and
  // stays there once unparented. Had the collider remained with the body, it would turn up at (31,
  // 5) after the carrier's move.
  bag->setParent(nullptr);
  carrier->setPosition({30, 5});
  steps(1);
  EXPECT_EQ(bagCollider->attachedRigidbody(), nullptr);
  EXPECT_EQ(physics.overlapCircle({21, 5}, 0.1f), bagCollider);
  EXPECT_EQ(physics.overlapCircle({31, 5}, 0.1f), nullptr);
}

TEST_F(BodyTest, HingeJointSwingsABodyAboutItsPivot) {
  // A swinging axe: hanging 2 units below a pivot fixed in the world, kicked sideways.
  Object* axe = make("Axe", {0, -2}, "Axe");
  box(axe, {0.5f, 0.5f});
  Rigidbody2D* rb = body(axe);
  // The anchor is local to the axe: (0, 2) from a position of (0, -2) puts the pivot at the world
  // origin. That is why position().length() below is the distance to the pivot.
  axe->addComponent<HingeJoint2D>()->anchor = {0, 2};
  steps(1);
  rb->addForce({8, 0}, ForceMode::Impulse);
  float highest = -2;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    EXPECT_NEAR(axe->position().length(), 2, 0.02f) << "step " << i;
    highest = std::max(highest, axe->position().y);
  }
  EXPECT_GT(highest, -1.5f);  // it swung up
  EXPECT_GT(std::fabs(axe->rotation()), 10);  // and turned with the swing

  axe->getComponent<HingeJoint2D>()->setEnabled(false);
  steps(50);
  // The hinge held the axe at a distance of 2, so a length above 3 is possible only once disabling
  // the joint has let it go.
  EXPECT_GT(axe->position().length(), 3);  // free, it falls
}

TEST_F(BodyTest, SameInputsGiveTheSameRun) {
  // Each call builds its own engine and world, so the second run cannot inherit anything from the
  // first one's physics state.
  auto run = [] {
    Engine engine;
    PhysicsWorld& world = engine.add(std::make_unique<PhysicsWorld>(engine));
    std::vector<Object*> crates;
    Object* g = engine.createObject("Ground");
    g->addComponent<BoxCollider2D>()->size = {40, 1};
    for (int i = 0; i < 12; ++i) {
      Object* o = engine.createObject("Crate");
      // Four columns 0.7 apart with growing height and rotation make an untidy pile with many
      // contacts. Crate 5, for example, starts at (-0.3, 7.5) with rotation 65.
      o->setPosition({(i % 4) * 0.7f - 1, 2 + i * 1.1f});
      o->setRotation(i * 13.0f);
      if (i % 3 == 0)
        o->addComponent<CircleCollider2D>();
      else
        o->addComponent<BoxCollider2D>();
      o->addComponent<Rigidbody2D>();
      crates.push_back(o);
    }
    // Frames of 1/60 s do not line up with 0.02 s steps, so the way leftover time is carried
    // between frames has to repeat as well.
    for (int i = 0; i < 150; ++i) engine.runFrame(1.0f / 60);
    std::vector<float> state;
    for (Object* o : crates) state.insert(state.end(), {o->position().x, o->position().y, o->rotation()});
    return state;
  };
  std::vector<float> first = run();
  // Compared exactly, with no tolerance: even a last-bit difference in one float means the runs
  // diverged.
  EXPECT_EQ(first, run());
}

TEST_F(BodyTest, RegisteredFieldsSetBodiesAndColliders) {
  // Reading a field needs a context to look up objects and templates. None of the fields below
  // refers to either, so finding nothing is enough.
  struct NoFile : FieldContext {
    Object* resolvePath(std::string_view) override { return nullptr; }
    Object* resolveTemplate(std::string_view) override { return nullptr; }
  } noFile;
  // As a scene file does: every component and field first, then creation.
  auto add = [&](Object* o, const char* type, const Json& fields) {
    const TypeInfo* info = TypeRegistry::find(type);
    EXPECT_NE(info, nullptr) << type;
    if (!info) return;
    Behaviour* b = o->addComponent(*info);
    for (const auto& [name, value] : fields.items()) {
      const FieldInfo* field = info->field(name);
      // ASSERT returns from this lambda only, so an unknown field skips the rest of its component
      // while the test goes on. read reports success as an empty message.
      ASSERT_NE(field, nullptr) << type << "." << name;
      EXPECT_EQ(field->read(*b, value, noFile), "") << type << "." << name;
    }
  };
  eng().beginCreationBatch();
  // Edge points are local: y = 0.5 on a floor placed at -0.5 gives a line at y = 0, where a ball
  // of radius 0.25 comes to rest at 0.25.
  Object* floor = make("Floor", {0, -0.5f});
  add(floor, "EdgeCollider2D", Json::parse(R"({"points": [[-10, 0.5], [10, 0.5]], "friction": 0})"));
  Object* ball = make("Ball", {0, 3});
  add(ball, "Rigidbody2D", Json::parse(R"({"bodyType": "Dynamic", "mass": 2, "gravityScale": 2,
                                           "linearDrag": 0, "angularDrag": 1, "freezeRotation": true})"));
  add(ball, "CircleCollider2D", Json::parse(R"({"radius": 0.25, "bounciness": 0, "offset": [0, 0]})"));
  Object* lift = make("Lift", {0, 0});
  add(lift, "Rigidbody2D", Json::parse(R"({"bodyType": "Kinematic", "simulated": true})"));
  add(lift, "PolygonCollider2D", Json::parse(R"({"points": [[0, 0], [1, 0], [0, 1]], "isTrigger": true})"));
  add(lift, "BoxCollider2D", Json::parse(R"({"size": [2, 3], "offset": [5, 0]})"));
  eng().endCreationBatch();

  EXPECT_EQ(ball->getComponent<Rigidbody2D>()->mass, 2);
  steps(20);  // twice the gravity: 3 - 2g t² / 2 with t = 0.4 s
  EXPECT_NEAR(ball->position().y, 3 - 9.81f * 0.16f, 0.1f);
  steps(100);
  EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);  // resting on the edge

  EXPECT_EQ(lift->getComponent<Rigidbody2D>()->bodyType, BodyType::Kinematic);
  EXPECT_TRUE(lift->getComponent<PolygonCollider2D>()->isTrigger);
  // The box is 2 by 3 around (5, 0), so a ray going down at x = 5 meets its top at y = 1.5 before
  // the floor line at 0. This shows that size and offset both arrived.
  EXPECT_EQ(physics.raycast({5, 5}, {0, -1}, 10).collider, lift->getComponent<BoxCollider2D>());
}

}  // namespace
}  // namespace engine::testing
