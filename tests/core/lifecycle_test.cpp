/*
 * Checks when behaviours are created, enabled, started and updated, and how active states,
 * transforms and component lookups pass through a tree of objects. Probes add a line such as
 * "a.update" to a shared journal at each callback, and the tests compare that journal, whole or
 * filtered by ending, with the order they expect. A creation batch holds callbacks back until it
 * is closed, which gives a test time to set fields first. The fixture clears the journal, since it
 * is shared between tests.
 */
#include <gtest/gtest.h>

#include "tests/core/probe_behaviours.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {
namespace {

class Lifecycle : public EngineTest {
 protected:
  Lifecycle() {
    registerProbes();
    journal().clear();
  }
  // The tag is set after addComponent, so onCreate sees it only while a batch is open or the
  // object is inactive; otherwise that callback has already run.
  Probe* probe(Object* o, const std::string& tag) {
    auto* p = o->addComponent<Probe>();
    p->tag = tag;
    return p;
  }
  // Picks the journal lines with the given ending, in their original order. With ".start",
  // "new.start" is kept and "new.update" is not.
  std::vector<std::string> only(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& j : journal())
      if (j.size() > suffix.size() && j.compare(j.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(j);
    return out;
  }
};

TEST_F(Lifecycle, BatchCreatesEveryBehaviourBeforeAnyStartsThenRunsFramePhasesInOrder) {
  eng().beginCreationBatch();
  Object* a = eng().createObject("A");
  Object* b = eng().createObject("B");
  Probe* pa = a->addComponent<Probe>();
  Probe* pb = b->addComponent<Probe>();
  pa->tag = "a";
  pb->tag = "b";
  EXPECT_TRUE(journal().empty()) << "onCreate waits for the batch to close";
  eng().endCreationBatch();
  frames(1, 0.02f);
  // Creation goes behaviour by behaviour, with enable right after create. From start on, each
  // phase runs through both behaviours before the next phase begins.
  std::vector<std::string> expected = {"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start",
                                       "a.fixed",  "b.fixed",  "a.update", "b.update", "a.late",  "b.late"};
  EXPECT_EQ(journal(), expected);
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
  struct Spawner : Behaviour {
    bool spawned = false;
    void update() override {
      // Without the flag a further object would appear on each frame, and the exact journal
      // comparisons below would fail.
      if (spawned) return;
      spawned = true;
      engine().createObject("new")->addComponent<Probe>();
    }
  };
  eng().createObject("spawner")->addComponent<Spawner>();
  frames(1);
  // Creation and enabling happen within the spawning frame, but neither start nor update does. The
  // probe has no tag, so its entries carry the object's name.
  EXPECT_EQ(journal(), (std::vector<std::string>{"new.create", "new.enable"}));
  frames(1);
  EXPECT_EQ(only(".start"), std::vector<std::string>{"new.start"});
  EXPECT_EQ(only(".update"), std::vector<std::string>{"new.update"});
}

TEST_F(Lifecycle, ExecutionOrderMovesATypeLaterWithinEachPhase) {
  Object* o = eng().createObject("o");
  // Added before the other probe on purpose: by order of creation it would update first, so the
  // result has to come from the type's execution order.
  auto* late = o->addComponent<LateProbe>();
  late->tag = "late";
  probe(eng().createObject("p"), "early");
  // Drops the entries written while the objects were being set up.
  journal().clear();
  frames(1);
  EXPECT_EQ(only(".update"), (std::vector<std::string>{"early.update", "late.update"}));
}

TEST_F(Lifecycle, InactiveObjectDefersCreationUntilActivatedAndSkipsFrames) {
  Object* o = eng().createObject("p");
  o->setActive(false);
  Probe* p = o->addComponent<Probe>();
  frames(2);
  EXPECT_TRUE(journal().empty());
  o->setActive(true);
  frames(1);
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.fixed", "p.update", "p.late"}));
  journal().clear();
  o->setActive(false);
  frames(1);
  // The frame adds nothing after the disable entry, so an inactive object is skipped in each
  // phase.
  EXPECT_EQ(journal(), std::vector<std::string>{"p.disable"});
  EXPECT_FALSE(p->isActiveAndEnabled());
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotStartedUntilEnabled) {
  Object* o = eng().createObject("o");
  // The batch lets setEnabled(false) take effect before the callbacks run; otherwise an enable and
  // a disable entry would be in the journal too.
  eng().beginCreationBatch();
  Probe* p = probe(o, "p");
  p->setEnabled(false);
  eng().endCreationBatch();
  frames(1);
  EXPECT_EQ(journal(), std::vector<std::string>{"p.create"});
  p->setEnabled(true);
  frames(1);
  EXPECT_EQ(only(".start").size(), 1u);
  EXPECT_EQ(only(".update").size(), 1u);
}

TEST_F(Lifecycle, ParentDeactivationReachesChildrenAndActiveInHierarchy) {
  Object* parent = eng().createObject("parent");
  Object* child = eng().createObject("child", parent);
  probe(child, "c");
  frames(1);
  parent->setActive(false);
  // The child's own flag is untouched; only the state derived from its parents changes, so
  // activating the parent brings the child back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(journal().back(), "c.disable");
  EXPECT_EQ(eng().findObject("child"), nullptr) << "lookups see active objects only";
  parent->setActive(true);
  EXPECT_EQ(eng().findObject("parent/child"), child);
}

TEST_F(Lifecycle, TransformsComposeThroughParentsIncludingMirroring) {
  Object* parent = eng().createObject("parent");
  parent->setPosition({10, 0});
  parent->setLocalScale({-1, 1});
  Object* child = eng().createObject("child", parent);
  child->setLocalPosition({2, 1});
  // The parent mirrors x, so local 2 becomes 10 - 2 = 8, while y passes through unchanged.
  EXPECT_FLOAT_EQ(child->position().x, 8);
  EXPECT_FLOAT_EQ(child->position().y, 1);
  child->setPosition({0, 0});
  // The inverse of the same transform: (0 - 10) / -1 = 10.
  EXPECT_FLOAT_EQ(child->localPosition().x, 10);
  parent->setLocalRotation(90);
  parent->setLocalScale({1, 1});
  child->setLocalPosition({1, 0});
  // Rotation is in degrees and runs counter-clockwise, so local (1, 0) turns into (0, 1) and is
  // then added to the parent's (10, 0).
  EXPECT_NEAR(child->position().x, 10, 1e-5);
  EXPECT_NEAR(child->position().y, 1, 1e-5);
  child->setParent(nullptr);
  EXPECT_NEAR(child->position().y, 1, 1e-5) << "re-parenting keeps the world position";
  EXPECT_NEAR(child->rotation(), 90, 1e-4);
}

TEST_F(Lifecycle, ComponentLookupsOnChildrenAndParents) {
  Object* root = eng().createObject("root");
  Object* mid = eng().createObject("mid", root);
  Object* leaf = eng().createObject("leaf", mid);
  Probe* onLeaf = probe(leaf, "leaf");
  Probe* onRoot = probe(root, "root");
  EXPECT_EQ(root->getComponentInChildren<Probe>(), onRoot);
  // A lookup starts at the object itself and then moves on; mid has no probe, so downwards it
  // finds the leaf's and upwards the root's.
  EXPECT_EQ(mid->getComponentInChildren<Probe>(), onLeaf);
  EXPECT_EQ(leaf->getComponentInParent<Probe>(), onLeaf);
  EXPECT_EQ(mid->getComponentInParent<Probe>(), onRoot);
  mid->setActive(false);
  // With mid inactive its subtree is skipped by default; passing true includes inactive objects,
  // so the leaf's probe is found again.
  EXPECT_EQ(mid->getComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(mid->getComponentInChildren<Probe>(true), onLeaf);
  EXPECT_EQ(root->getComponentsInChildren<Probe>(true).size(), 2u);
}

}  // namespace
}  // namespace engine::testing
