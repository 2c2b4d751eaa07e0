/*
 * Checks the hero's controls: first the throw decision as a pure function over a table, then
 * sword, jump, throw and run through scripted input in a built level. A tap is queued on the
 * script and takes effect in the frames stepped after it, so each check follows a frames call.
 * Timed states such as the combo, the knock and the throw delay are left by stepping past their
 * length at about 1/60 s a frame.
 */
#include <gtest/gtest.h>

#include "tests/game/level_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;
using T = PlayerController::Throw;

TEST(PlayerThrow, TableOfAmmunitionPowerUpAndMotion) {
  struct Case {
    int ammo;
    bool fire;
    Vec2 v;
    bool jumping;
    T projectile;
    bool standing, running, jumpingThrow;
  };
  // Fire wins over ordinary ammunition when both are there, as the third row shows. Jumping
  // decides before sideways speed, so {3, -4} in a jump is a jump throw, and running works in both
  // directions. With neither ammunition nor fire the result is None; with ammunition but vertical
  // speed outside a jump no motion fits, and the result is Unchanged.
  const Case cases[] = {
      {3, false, {0, 0}, false, T::Ordinary, true, false, false},
      {0, true, {0, 0}, false, T::Fire, true, false, false},
      {3, true, {0, 0}, false, T::Fire, true, false, false},
      {3, false, {7, 0}, false, T::Ordinary, false, true, false},
      {0, true, {-7, 0}, false, T::Fire, false, true, false},
      {0, true, {0, 5}, true, T::Fire, false, false, true},
      {2, false, {3, -4}, true, T::Ordinary, false, false, true},
      {0, false, {0, 0}, false, T::None, false, false, false},
      {0, false, {0, 3}, true, T::None, false, false, false},
      {2, false, {0, 3}, false, T::Unchanged, false, false, false},
  };
  for (const Case& c : cases) {
    auto got = PlayerController::chooseThrow(c.ammo, c.fire, c.v, c.jumping);
    EXPECT_EQ(got.projectile, c.projectile) << c.ammo << " " << c.fire << " " << c.v.x << "," << c.v.y;
    EXPECT_EQ(got.shurikenAttack, c.standing);
    EXPECT_EQ(got.runShuriken, c.running);
    EXPECT_EQ(got.jumpShuriken, c.jumpingThrow);
  }
}

class Player : public LevelTest {
 protected:
  // The intro is played out first, so every test starts from a level in play.
  void SetUp() override {
    buildLevel();
    playIntro();
  }
};

TEST_F(Player, ComboCountsToThreeAndTheFourthPressKeepsIt) {
  for (int press = 1; press <= 4; ++press) {
    script().tap("sword");
    frames(2);
    EXPECT_EQ(hero->comboCount, std::min(press, 3));
  }
  // Called by hand at the end of the first swing's step: with the count at 3 it must not reset the
  // combo.
  hero->return1();
  EXPECT_EQ(hero->comboCount, 3) << "a third press chains on";
  frames(60);  // longer than maxComboDelay without a press
  EXPECT_EQ(hero->comboCount, 0);
}

TEST_F(Player, SwordInTheAirNeverCountsTowardsTheCombo) {
  script().tap("Jump");
  // Six frames let the hero leave the ground; a sword press before that would count towards the
  // combo.
  frames(6);
  ASSERT_FALSE(hero->grounded);
  script().tap("sword");
  frames(1);
  EXPECT_TRUE(hero->jumpsword);
  EXPECT_EQ(hero->comboCount, 0);
}

TEST_F(Player, KnockedStateIgnoresEveryButton) {
  PlayerController::PlayKnockedAnim();
  frames(1);
  ASSERT_TRUE(hero->knock);
  // A throw would move this time forward, so an unchanged value proves the kunai press was
  // ignored.
  const double before = hero->delay;
  script().tap("Jump");
  script().tap("sword");
  script().tap("kunai");
  frames(1);
  EXPECT_TRUE(hero->grounded);
  EXPECT_EQ(hero->comboCount, 0);
  EXPECT_EQ(hero->delay, before);
  frames(20);
  EXPECT_FALSE(hero->knock) << "the knocked state lasts 0.3 s";
}

TEST_F(Player, ThrowWithNoAmmunitionStillStartsTheDelayAndSecondPressIsRefused) {
  GameManager::setPeluru(0);
  script().tap("kunai");
  frames(1);
  // The delay is a point in game time, not a length: throwing is refused until the clock passes
  // it.
  EXPECT_GT(hero->delay, eng().time().time);
  EXPECT_EQ(GameManager::Peluru(), 0);
  GameManager::setPeluru(2);
  frames(1);
  script().tap("kunai");  // 0.03 s after the first: refused
  frames(1);
  EXPECT_EQ(GameManager::Peluru(), 2);
  // A third of a second is enough for the delay to run out, so the next press spends one of the
  // two.
  frames(20);
  script().tap("kunai");
  frames(1);
  EXPECT_EQ(GameManager::Peluru(), 1);
}

TEST_F(Player, RunsTurnsAndJumps) {
  script().setAxis("Horizontal", -1);
  frames(30);
  EXPECT_FALSE(hero->facingRight);
  // Turning left mirrors the hero through a negative x scale.
  EXPECT_LT(hero->object().localScale().x, 0);
  EXPECT_NEAR(PlayerController::rb->velocity().x, -7, 1e-3);
  script().setAxis("Horizontal", 0);
  script().tap("Jump");
  frames(3);
  EXPECT_GT(PlayerController::rb->velocity().y, 5);
  EXPECT_TRUE(hero->jump);
}

}  // namespace
}  // namespace Velbrin::testing
