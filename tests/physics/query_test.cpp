/*
 * Checks ray casts, circle overlaps and collider mirroring against a small scene whose coordinates
 * are known. The fixture builds that scene before a test runs and keeps pointers to two of its
 * colliders, which the query tests compare with what the physics returns. Those tests switch query
 * settings off part way, and the calls after that depend on it, so the order of the checks
 * matters. The flip tests change an object's scale, run a physics step and only then probe the
 * colliders or count contacts.
 */
#include <functional>

#include "tests/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  // Ground (layer Ground) with its top at y = 0, a trigger at x = 2 and a wall (layer Enemy) at x = 5.
  void SetUp() override {
    ground();
    // The trigger covers x 1.5 to 2.5 and y 0 to 1, the wall x 4.5 to 5.5 and y 0 to 4. A ray
    // going right from (0, 0.5) therefore meets them at distances 1.5 and 4.5.
    trigger = box(make("Coin", {2, 0.5f}), {1, 1}, true);
    wall = box(make("Wall", {5, 2}, "Enemy"), {1, 4});
  }
  Collider* trigger = nullptr;
  Collider* wall = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheClosestColliderOnItsMaskWithinItsLength) {
  const uint32_t all = kAllLayers, groundMask = Layers::mask({"Ground"}), enemy = Layers::mask({"Enemy"});
  Collider* groundBox = eng().findObject("Ground")->getComponent<Collider>();
  struct Case {
    const char* name;
    Vec2 origin, direction;
    float length;
    uint32_t mask;
    Collider* hit;
    float distance;
    Vec2 normal;
  };
  const Case cases[] = {
      {"triggers count by default", {0, 0.5f}, {1, 0}, 10, all, trigger, 1.5f, {-1, 0}},
      {"the mask skips what is nearer", {0, 0.5f}, {1, 0}, 10, enemy, wall, 4.5f, {-1, 0}},
      {"too short to reach", {0, 0.5f}, {1, 0}, 4.4f, enemy, nullptr, 0, {}},
      {"nothing on the mask along the way", {0, 0.5f}, {1, 0}, 10, groundMask, nullptr, 0, {}},
      {"direction need not be a unit vector", {0, 3}, {0, -2}, 5, groundMask, groundBox, 3, {0, 1}},
      {"a start inside a collider hits it at once", {0, -0.25f}, {1, 0}, 3, groundMask, groundBox, 0, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit = physics.raycast(c.origin, c.direction, c.length, c.mask);
    EXPECT_EQ(hit.collider, c.hit);
    // For a miss the table's distance and normal are only fillers, so the comparison stops at the
    // collider.
    if (!c.hit) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    // Distance counts world units, not multiples of the direction: from (0, 3) along (0, -2), a
    // distance of 3 ends at (0, 0).
    Vec2 expected = c.origin + c.direction.normalized() * c.distance;
    EXPECT_NEAR(hit.point.x, expected.x, 1e-3f);
    EXPECT_NEAR(hit.point.y, expected.y, 1e-3f);
  }

  physics.settings().queriesHitTriggers = false;
  EXPECT_EQ(physics.raycast({0, 0.5f}, {1, 0}, 10).collider, wall);
  // The same start inside the ground gave a hit at distance 0 in the table; with this setting off
  // it must give none.
  physics.settings().queriesStartInColliders = false;
  EXPECT_FALSE(physics.raycast({0, -0.25f}, {1, 0}, 3, groundMask));
}

TEST_F(QueryTest, OverlapCircleOnAMask) {
  Collider* groundBox = eng().findObject("Ground")->getComponent<Collider>();
  EXPECT_EQ(physics.overlapCircle({0, 0.1f}, 0.2f, Layers::mask({"Ground"})), groundBox);
  EXPECT_EQ(physics.overlapCircle({0, 0.1f}, 0.2f, Layers::mask({"Enemy", "Player"})), nullptr);
  EXPECT_EQ(physics.overlapCircle({0, 0.3f}, 0.2f), nullptr);  // just above the ground
  EXPECT_EQ(physics.overlapCircle({2, 0.5f}, 0.1f), trigger);

  std::vector<Collider*> found;
  // The centre lies inside the trigger and the circle reaches down to y = -0.4, into the ground,
  // while the wall is far to the right: two hits, accepted in either order.
  EXPECT_EQ(physics.overlapCircleAll({1.7f, 0.1f}, 0.5f, found), 2u);
  EXPECT_NE(std::find(found.begin(), found.end(), trigger), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), groundBox), found.end());

  physics.settings().queriesHitTriggers = false;
  EXPECT_EQ(physics.overlapCircle({2, 0.5f}, 0.1f), nullptr);
  EXPECT_EQ(physics.overlapCircleAll({1.7f, 0.1f}, 0.5f, found), 1u);
}

TEST_F(QueryTest, FlippingByScaleMirrorsColliders) {
  clearScene();
  struct Case {
    const char* name;
    std::function<void(Object* hero)> setup;
    Vec2 probe;  // a point inside the collider before the flip
  };
  const Case cases[] = {
      {"offset box on a body",
       [this](Object* hero) {
         body(hero, BodyType::Kinematic);
         box(hero, {1, 1})->offset = {1.5f, 0};
       },
       {1.5f, 0}},
      {"trigger on a child of a body",
       [this](Object* hero) {
         body(hero, BodyType::Kinematic);
         Object* sword = make("Sword", {1.5f, 0.5f}, "Default", hero);
         sword->addComponent<CircleCollider2D>()->isTrigger = true;
       },
       {1.5f, 0.5f}},
      {"polygon without a body",
       [](Object* hero) {
         hero->addComponent<PolygonCollider2D>()->points = {{1, 0}, {2, 0}, {1, 1}};
       },
       {1.3f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A hero left from the case before, already flipped, could answer this case's back probe.
    clearScene();
    Object* hero = make("Hero", {10, 0});
    c.setup(hero);
    // The mirror line is the hero's own x = 10. For the box, probe (1.5, 0) gives front (11.5, 0)
    // and back (8.5, 0); the box covers x 11 to 12 before the flip and 8 to 9 after it.
    const Vec2 front = Vec2{10, 0} + c.probe, back = Vec2{10 - c.probe.x, c.probe.y};
    steps(1);
    EXPECT_NE(physics.overlapCircle(front, 0.05f), nullptr);
    EXPECT_EQ(physics.overlapCircle(back, 0.05f), nullptr);
    hero->setLocalScale({-1, 1});
    steps(1);
    EXPECT_EQ(physics.overlapCircle(front, 0.05f), nullptr);
    EXPECT_NE(physics.overlapCircle(back, 0.05f), nullptr);
  }
}

TEST_F(QueryTest, TurningRoundKeepsContactsGoing) {
  // A body turning every step, as a hero does at the joystick, stays in the trigger it is in.
  Object* hero = make("Hero", {2, 0.5f}, "Player");
  body(hero, BodyType::Dynamic, 0);
  // The offset makes each turn move the box by 0.2: it covers x 1.85 to 2.35 or 1.65 to 2.15,
  // inside the trigger's 1.5 to 2.5 both ways, so no exit is due.
  box(hero, {0.5f, 0.5f})->offset = {0.1f, 0};
  listen(hero);
  for (int i = 0; i < 10; ++i) {
    hero->setLocalScale({i % 2 ? 1.0f : -1.0f, 1});
    steps(1);
  }
  EXPECT_EQ(journal.count("Hero:enter:Coin"), 1);
  // Ten stays in ten steps: the step that reports the enter counts as a stay too.
  EXPECT_EQ(journal.count("Hero:stay:Coin"), 10);
  EXPECT_EQ(journal.countPrefix("Hero:exit"), 0);
}

}  // namespace
}  // namespace engine::testing
