/*
 * Checks when objects and components really go: destroy waits for the end of a frame or for a
 * delay, while destroyNow acts at once. The tests watch this from two sides, through Ref handles
 * that turn false once their target is gone, and through the journal that probes write their
 * lifecycle calls to.
 */
#include <gtest/gtest.h>

#include "tests/core/probe_behaviours.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

class Removal : public EngineTest {
 protected:
  Removal() {
    registerProbes();
    // The journal is a static shared by the whole process, so it would still hold the calls of
    // earlier tests.
    journal().clear();
  }
};

TEST_F(Removal, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  struct SelfRemover : Behaviour {
    void update() override { engine().destroy(&object()); }
  };
  Object* parent = eng().createObject("parent");
  parent->addComponent<SelfRemover>();
  Object* child = eng().createObject("child", parent);
  auto* p = child->addComponent<Probe>();
  p->tag = "child";
  Ref<Object> parentRef(parent), childRef(child);
  Ref<Probe> probeRef(p);
  engine->runFrame(1.0f / 60);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(journal().back(), "child.destroy");
  // The child goes because of its parent, and must still be disabled just once.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "child.disable"), 1);
}

TEST_F(Removal, DelayedRemovalHappensAfterItsGameTime) {
  Object* o = eng().createObject("o");
  Ref<Object> ref(o);
  eng().destroy(o, 0.5f);
  frames(29);  // 0.483 s
  EXPECT_TRUE(ref);
  // The 30th frame brings the clock to 30/60 = 0.5 s, the delay asked for.
  frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(Removal, DestroyNowIsImmediateAndRefsReadNull) {
  Object* o = eng().createObject("p");
  auto* p = o->addComponent<Probe>();
  Ref<Object> ref(o);
  Ref<Behaviour> asBase(p);
  eng().destroyNow(o);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(eng().findObject("p"), nullptr);
  // No start or update appears, because no frame ran between adding the probe and removing it.
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.create", "p.enable", "p.disable", "p.destroy"}));
  frames(1);  // frees the memory; nothing runs on it any more
  EXPECT_EQ(journal().size(), 4u);
}

struct Manager : Behaviour {
  static inline Ref<Manager> i;
  void onCreate() override {
    // A second instance removes its own object and leaves i alone. Once the first is gone i reads
    // false, so a later instance can take its place without any reset.
    if (i && i.get() != this) {
      engine().destroy(&object());
      return;
    }
    i = this;
  }
};

TEST_F(Removal, StaticSingleInstanceIsARefThatClearsWithItsObject) {
  Object* first = eng().createObject("m1");
  first->addComponent<Manager>();
  Object* second = eng().createObject("m2");
  second->addComponent<Manager>();
  frames(1);
  EXPECT_EQ(Manager::i.get(), first->getComponent<Manager>());
  EXPECT_EQ(eng().findObject("m2"), nullptr);
  eng().destroyNow(first);
  EXPECT_FALSE(Manager::i);
}

TEST_F(Removal, RemovingOneComponentKeepsTheObject) {
  Object* o = eng().createObject("o");
  auto* p = o->addComponent<Probe>();
  p->tag = "p";
  eng().destroy(p);
  // Removing a component is deferred like removing an object, so a frame has to pass first.
  frames(1);
  EXPECT_EQ(o->getComponent<Probe>(), nullptr);
  EXPECT_EQ(journal().back(), "p.destroy");
  EXPECT_EQ(eng().findObject("o"), o);
}

}  // namespace
}  // namespace engine::testing
