/*
 * Tests how a level section closes behind the hero and opens again after enough kills. Crossing
 * the trigger line removes it and shows the barrier; each death in the section lowers a count, and
 * at zero the barrier goes and a hint appears on the canvas. A test starts the manager with a list
 * of slots, then walks the hero or kills monsters and lets frames pass. Removal follows one frame
 * after the last kill, so the frame counts matter.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.hpp"
#include "game/level/gates/lock_batas.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "tests/game/combat_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

// A level with a gate manager, a "Canvas" for the hint, and section 1's barrier and trigger line
// from their templates, ahead of the hero.
class Gates : public CombatTest {
 protected:
  // The base set-up comes first because the hero and levelRoot used below come from it.
  void SetUp() override {
    CombatTest::SetUp();
    canvas = eng().createObject("Canvas", levelRoot);
    barrier = eng().instantiate(*eng().loadTemplate("GateBarrier"), heroAt() + Vec2{12, 0}, 0, levelRoot);
    line = eng().instantiate(*eng().loadTemplate("GateTrigger"), heroAt() + Vec2{4, 0}, 0, levelRoot);
    line->getComponent<LockBatas>()->sesion = Sesion::sesion_1;
    line->setActive(false);  // the manager shows it
  }
  Vec2 heroAt() const { return hero->object().position(); }

  // Starts the manager with section 1 listing `slots` (null: an empty slot).
  UnlockLockedManager* startGates(std::vector<engine::Ref<engine::Object>> slots) {
    auto* gates = eng().createObject("Gates", levelRoot)->addComponent<UnlockLockedManager>();
    // Index 1 is section 1. The manager works out useSesion and unlock_count from the slots in its
    // first frame, so the values given here are only placeholders.
    gates->lockedManager[1] = {std::move(slots), barrier, line, false, 0};
    frames(1);
    return gates;
  }
  engine::Object* placeholder() { return eng().createObject("Listed", levelRoot); }
  // Kills a monster of `sesion` far from the gate with one sword hit.
  void kill(Sesion sesion) {
    EnemyAI* m = spawnMonster(heroAt() + Vec2{-6, -1});
    // The section is set before the hit, since it decides which count the death lowers.
    m->sesion = sesion;
    frames(1);
    // One health point is left, so a single sword hit is enough to kill.
    m->HealthPoint = 1;
    sword->onTriggerEnter(bodyOf(m));
    frames(1);
  }
  // Hints are counted by their clone name and stay on the canvas, so the number is a running total
  // for the test.
  int hints() {
    int n = 0;
    for (engine::Object* c : canvas->children())
      if (c->name() == "TextGoToNext(Clone)") ++n;
    return n;
  }
  void walkHeroThroughTheLine() {
    hero->object().setPosition(line->position() + Vec2{0, 1});
    frames(3);
  }

  engine::Object* canvas = nullptr;
  // These references turn null when the object is destroyed, which is how the tests tell a removed
  // gate from a hidden one.
  engine::Ref<engine::Object> barrier, line;
};

TEST_F(Gates, ASectionClosesAtItsLineAndOpensAfterItsKills) {
  UnlockLockedManager* gates = startGates({placeholder(), placeholder(), placeholder()});
  EXPECT_TRUE(gates->lockedManager[1].useSesion);
  EXPECT_EQ(gates->lockedManager[1].unlock_count, 3);
  EXPECT_FALSE(barrier->activeSelf()) << "hidden at the start";
  EXPECT_TRUE(line->activeSelf());

  walkHeroThroughTheLine();
  EXPECT_FALSE(line) << "the line goes once crossed";
  ASSERT_TRUE(barrier);
  EXPECT_TRUE(barrier->activeSelf()) << "the barrier closes";

  // Deaths count, not the listed objects: any monster of section 1 will do; others do not.
  kill(Sesion::sesion_0);
  // The count goes 3, 2, 1 with these two kills; the kill in section 0 before them changed
  // nothing.
  kill(Sesion::sesion_1);
  kill(Sesion::sesion_1);
  EXPECT_TRUE(barrier);
  EXPECT_EQ(gates->lockedManager[1].unlock_count, 1);
  kill(Sesion::sesion_1);
  EXPECT_EQ(gates->lockedManager[1].unlock_count, 0);
  EXPECT_TRUE(barrier) << "still there in the frame of the kill";
  frames(1);
  EXPECT_FALSE(barrier) << "removed in the frame after the third kill";
  EXPECT_EQ(hints(), 1);
  EXPECT_TRUE(gates->ShowTextGoToNext[1]);

  // The count is not held at zero: a further kill takes it to -1, and the hint does not come
  // again.
  kill(Sesion::sesion_1);
  frames(2);
  EXPECT_EQ(gates->lockedManager[1].unlock_count, -1);
  EXPECT_EQ(hints(), 1) << "no second hint";

  gates->ShowTextGotoNext();
  frames(1);
  EXPECT_EQ(hints(), 2) << "the boss's dialogue shows it once more";
}

// Although one slot is filled, the empty last slot leaves useSesion false, so three kills neither
// open the barrier nor show a hint.
TEST_F(Gates, AListEndingInAnEmptySlotNeverClears) {
  UnlockLockedManager* gates = startGates({placeholder(), nullptr});
  EXPECT_FALSE(gates->lockedManager[1].useSesion);
  walkHeroThroughTheLine();
  kill(Sesion::sesion_1);
  kill(Sesion::sesion_1);
  kill(Sesion::sesion_1);
  frames(2);
  ASSERT_TRUE(barrier);
  EXPECT_TRUE(barrier->activeSelf()) << "closed for good";
  EXPECT_EQ(hints(), 0);
}

// Here the kill comes before the crossing: the barrier is already gone and the line remains, so
// crossing must not try to close anything.
TEST_F(Gates, CrossingAClearedSectionsLineOnlyRemovesTheLine) {
  UnlockLockedManager* gates = startGates({placeholder()});
  kill(Sesion::sesion_1);
  frames(2);
  EXPECT_FALSE(barrier);
  EXPECT_EQ(hints(), 1);
  walkHeroThroughTheLine();
  EXPECT_FALSE(line);
  EXPECT_EQ(gates->lockedManager[1].unlock_count, 0);
}

TEST_F(Gates, AMissingCanvasOrSectionIsSkipped) {
  eng().destroyNow(canvas);
  // The pointer is set to a new object, so it does not dangle and hints() can still be called,
  // while no object made here is named "Canvas" any more.
  canvas = eng().createObject("NotTheCanvas", levelRoot);
  UnlockLockedManager* gates = startGates({placeholder()});
  gates->lockedManager[3].useSesion = true;  // no barrier, no line: nothing to remove
  UnlockLockedManager::Destroy_batas_trigger(Sesion::sesion_3);
  // 9 stands for a section outside the table, and the call has to ignore it.
  UnlockLockedManager::min_unlock_count(static_cast<Sesion>(9));
  kill(Sesion::sesion_1);
  frames(2);
  EXPECT_FALSE(barrier);
  // The flag is set even though there was no canvas to put the hint on. Section 3 counts as
  // cleared too, without a kill made in it.
  EXPECT_TRUE(gates->ShowTextGoToNext[1]);
  EXPECT_TRUE(gates->ShowTextGoToNext[3]);
}

}  // namespace
}  // namespace Velbrin::testing
