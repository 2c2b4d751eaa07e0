/*
 * Checks which objects hear about a contact, how often and in what order. Each scene is built from
 * the fixture's helpers and stepped, recorders attached with listen write what they hear to the
 * shared journal, and the tests then count, order or rule out its lines. The scenes cover passing
 * through a trigger, switching colliders and objects off and on inside an overlap, and removing
 * objects from within callbacks. Tests that run a table of scenes clear the last one first, so
 * counts start from zero.
 */
#include <functional>

#include "tests/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

// Adds a fixed trigger and a moving body to the shared fixture. The mover travels 0.1 units a
// step, so 60 steps take it from x = -3 to x = 3, through the origin and out again. It has no
// collider of its own; the test has to add one to it or to a child.
class ContactTest : public PhysicsTest {
 protected:
  // A static trigger box at the origin.
  Object* zone(const char* name = "Zone") {
    Object* z = make(name, {0, 0});
    box(z, {1, 1}, true);
    listen(z);
    return z;
  }
  // A body without gravity crossing the origin from x = -3 at 5 units/s.
  Object* mover(BodyType type = BodyType::Dynamic) {
    Object* m = make("Mover", {-3, 0});
    body(m, type, 0)->setVelocity({5, 0});
    listen(m);
    return m;
  }
  // `receiver` heard enter, then at least one stay, then exit, about `other`, each once.
  void expectOnceEach(const std::string& receiver, const std::string& other) {
    SCOPED_TRACE(receiver + " about " + other);
    const std::string head = receiver + ":";
    EXPECT_EQ(journal.count(head + "enter:" + other), 1);
    EXPECT_EQ(journal.count(head + "exit:" + other), 1);
    // Positions in the journal stand for order, with -1 for a line not found. Enter and exit are
    // expected once, so one index each is enough, while stay repeats and needs its first and last.
    long firstStay = -1, lastStay = -1, enter = -1, exit = -1;
    for (long i = 0; i < long(journal.lines.size()); ++i) {
      const std::string& l = journal.lines[i];
      if (l == head + "stay:" + other) {
        if (firstStay < 0) firstStay = i;
        lastStay = i;
      }
      if (l == head + "enter:" + other) enter = i;
      if (l == head + "exit:" + other) exit = i;
    }
    // Two unit boxes overlap for 2 units of travel, or 20 steps. The smaller shapes, 0.5 wide,
    // overlap for about 15, so 10 leaves a margin in both cases.
    EXPECT_GE(journal.count(head + "stay:" + other), 10);  // about 20 steps of overlap
    EXPECT_LT(enter, firstStay);
    EXPECT_LT(lastStay, exit);
  }
};

TEST_F(ContactTest, TriggersReportEnterStayAndExitOnceEach) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<std::pair<std::string, std::string>> heard;  // receiver, other
  };
  const std::vector<Case> cases = {
      {"solid collider on the moving body",
       [this] {
         zone();
         box(mover(), {1, 1});
       },
       {{"Zone", "Mover"}, {"Mover", "Zone"}}},
      {"trigger child of the moving body",
       [this] {
         zone();
         // The zone hears the name of the collider's own object, Feet, but the callback goes to
         // Feet and also to Mover, which owns the body. That is why this case lists three
         // receivers.
         Object* feet = make("Feet", {0, -0.3f}, "Default", mover());
         feet->addComponent<CircleCollider2D>()->isTrigger = true;
         feet->getComponent<CircleCollider2D>()->radius = 0.25f;
         listen(feet);
       },
       {{"Zone", "Feet"}, {"Feet", "Zone"}, {"Mover", "Zone"}}},
      {"kinematic trigger passing a static wall",
       [this] {
         Object* wall = make("Wall", {0, 0}, "Ground");
         box(wall, {1, 1});
         listen(wall);
         box(mover(BodyType::Kinematic), {0.5f, 0.5f}, true);
       },
       {{"Wall", "Mover"}, {"Mover", "Wall"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing before the setup keeps a mover or journal lines from the previous case out of this
    // one's counts.
    clearScene();
    c.setup();
    steps(60);
    for (const auto& [receiver, other] : c.heard) expectOnceEach(receiver, other);
    // The reverse check: a line passes only if it starts with a listed receiver and ends with that
    // same pair's other object. In the child trigger case "Zone:enter:Mover" would fail, since
    // Zone may hear only of Feet. The size test keeps the unsigned subtraction from wrapping on a
    // short line.
    for (const std::string& line : journal.lines) {
      bool expected = false;
      for (const auto& [receiver, other] : c.heard)
        expected |= line.rfind(receiver + ":", 0) == 0 && line.size() > other.size() &&
                    line.compare(line.size() - other.size() - 1, std::string::npos, ":" + other) == 0;
      EXPECT_TRUE(expected) << "heard " << line;
    }
  }
}

TEST_F(ContactTest, ColliderSwitchedOnInsideAnOverlapReportsAtTheNextStep) {
  zone();
  Object* hero = make("Hero", {0, 0});
  body(hero, BodyType::Dynamic, 0);
  listen(hero)->setEnabled(false);  // a disabled behaviour still hears, so a contact can wake it
  Object* sword = make("Sword", {0.2f, 0}, "Player", hero);
  auto* blade = sword->addComponent<CircleCollider2D>();
  blade->isTrigger = true;
  blade->setEnabled(false);
  listen(sword);
  steps(3);
  EXPECT_TRUE(journal.lines.empty());

  blade->setEnabled(true);
  EXPECT_TRUE(journal.lines.empty());
  steps(1);
  // The first step of the overlap brings an enter and a stay together. Hero hears it as well,
  // because the blade belongs to its body.
  for (const char* line : {"Zone:enter:Sword", "Zone:stay:Sword", "Sword:enter:Zone", "Hero:enter:Zone"})
    EXPECT_EQ(journal.count(line), 1) << line;

  blade->setEnabled(false);  // its object is still live, so both sides hear the end
  for (const char* line : {"Zone:exit:Sword", "Sword:exit:Zone", "Hero:exit:Zone"})
    EXPECT_EQ(journal.count(line), 1) << line;
  // The exits came from setEnabled itself, with no step in between. Later steps must add neither
  // another stay nor a second exit.
  const size_t heard = journal.lines.size();
  steps(3);
  EXPECT_EQ(journal.lines.size(), heard);
}

TEST_F(ContactTest, DeactivatingAnObjectEndsItsContactsForTheOtherSideOnly) {
  zone();
  Object* hero = make("Hero", {0, 0});
  body(hero, BodyType::Dynamic, 0);
  listen(hero);
  Object* feet = make("Feet", {0, 0}, "Default", hero);
  feet->addComponent<CircleCollider2D>()->isTrigger = true;
  listen(feet);
  steps(2);
  ASSERT_EQ(journal.count("Zone:enter:Feet"), 1);

  hero->setActive(false);
  // Checked before any step runs: the zone must hear the exit during setActive, while the objects
  // going inactive hear none.
  EXPECT_EQ(journal.count("Zone:exit:Feet"), 1);
  EXPECT_EQ(journal.countPrefix("Feet:exit"), 0);
  EXPECT_EQ(journal.countPrefix("Hero:exit"), 0);
  steps(2);
  // Still the two stays from the two steps before the deactivation. Reactivating below starts a
  // fresh overlap, which adds one enter and one stay in its first step.
  EXPECT_EQ(journal.count("Zone:stay:Feet"), 2);

  hero->setActive(true);
  steps(1);
  EXPECT_EQ(journal.count("Zone:enter:Feet"), 2);
  EXPECT_EQ(journal.count("Zone:stay:Feet"), 3);
}

// Removes objects from inside its own contact callbacks.
class RemoveOnContact : public Behaviour {
 public:
  enum class What { Other, Self, Both };
  What what = What::Other;
  // Chooses between destroyNow, which removes the target while the contact callback is still
  // running, and destroy, which leaves it to the end of the frame.
  bool atOnce = true;
  bool onStay = false;
  void onTriggerEnter(Collider& c) override {
    if (!onStay) act(c);
  }
  void onTriggerStay(Collider& c) override {
    if (onStay) act(c);
  }

 private:
  void act(Collider& c) {
    // Both pointers are taken before anything is removed, since c may go away with the first
    // target. The behaviour's own object comes last, so it is still there to call engine() for the
    // other one.
    Object* targets[2] = {what != What::Self ? &c.object() : nullptr,
                          what != What::Other ? &object() : nullptr};
    for (Object* t : targets)
      if (t) atOnce ? engine().destroyNow(t) : engine().destroy(t);
  }
};

TEST_F(ContactTest, ObjectsRemovedFromInsideCallbacksAreNeverCalledAgain) {
  using What = RemoveOnContact::What;
  struct Case {
    const char* name;
    What what;
    bool atOnce, onStay;
    const char* survivor;  // hears the exit once; null when both go
  };
  const Case cases[] = {
      {"zone removes the mover at once", What::Other, true, false, "Zone"},
      {"zone removes itself at once", What::Self, true, false, "Mover"},
      {"zone removes the mover at the end of the frame", What::Other, false, true, "Zone"},
      {"zone removes both at once", What::Both, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearScene();
    Object* z = zone();
    // Two colliders on the mover, both inside the zone from the first step, so that one removal
    // ends a pair already heard of and one whose enter is still waiting.
    Object* m = mover();
    // Overrides the start at x = -3, so that the overlap exists from the first step.
    m->setPosition({-0.3f, 0});
    box(m, {1, 1});
    Object* tail = make("Tail", {-0.4f, 0}, "Default", m);
    tail->addComponent<CircleCollider2D>()->isTrigger = true;
    listen(tail);
    auto* remover = z->addComponent<RemoveOnContact>();
    remover->what = c.what;
    remover->atOnce = c.atOnce;
    remover->onStay = c.onStay;
    // Runs far beyond the removal, so that a late callback has time to reach the journal.
    steps(60);
    for (const std::string& line : journal.lines)
      EXPECT_EQ(line.find("after-destroy"), std::string::npos) << line;
    if (c.survivor) {
      // Every enter the survivor heard is closed by one exit.
      const std::string s = c.survivor;
      // Without at least one enter, the comparison below would pass as 0 == 0 and prove nothing.
      EXPECT_GE(journal.countPrefix(s + ":enter:"), 1);
      EXPECT_EQ(journal.countPrefix(s + ":exit:"), journal.countPrefix(s + ":enter:"));
    } else {
      EXPECT_EQ(journal.countPrefix("Zone:exit"), 0);
      EXPECT_EQ(journal.countPrefix("Mover:exit"), 0);
    }
  }
}

}  // namespace
}  // namespace engine::testing
