/*
 * Puts template monsters into the code-built level and checks what they do to the hero, what their
 * death pays and how the hero's feet answer the ground. Time moves by frames(n) at 60 frames a
 * second, so cooldowns are tested as frame counts, and some tests call onTriggerEnter themselves
 * to fix the moment of contact. Monsters that may die are held in a Ref, which turns false once
 * the object is destroyed. Coins and bonus are compared as differences from a reading taken before
 * the event.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animation_library.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "game/enemies/head_enemy.hpp"
#include "game/enemies/melee_enemy.hpp"
#include "game/player/ground_check.hpp"
#include "game/progress/score_manager.hpp"
#include "tests/game/combat_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

class Monster : public CombatTest {
 protected:
  Vec2 heroAt() const { return hero->object().position(); }
  Vec2 heroFeet() const { return hero->groundCheck->position(); }
};

TEST_F(Monster, TurnsAtAWallByTheFloorsTag) {
  struct Case {
    bool startRight;
    const char* floorTag;
    bool endsRight;
  };
  // A wall beside a floor tagged "ground" turns the monster round; any other floor faces it left.
  const Case cases[] = {{true, "ground", false}, {false, "ground", true}, {false, "Untagged", false}};
  // The wall is 1 wide, so its near face is at 13 - 0.5 = 12.5 on the right or 1 + 0.5 = 1.5 on
  // the left, the values the gap is measured from. Wall and monster are destroyed after each case,
  // so the next monster meets just its own wall.
  for (const Case& c : cases) {
    levelRoot->find("Ground")->setTag(c.floorTag);
    const float x = c.startRight ? 10.0f : 4.0f;
    engine::Object* wall = addBox("Wall", {c.startRight ? 13.0f : 1.0f, 1.5f}, {1, 3});
    engine::Ref<EnemyAI> m = spawnMonster({x, 0}, c.startRight);
    frames(90);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->moveRight, c.endsRight) << c.startRight << " " << c.floorTag;
    // Turned monsters keep away from the wall; one that keeps facing it presses against it.
    const float gap = std::abs(m->object().position().x - (c.startRight ? 12.5f : 1.5f));
    EXPECT_GT(gap, c.endsRight != c.startRight ? 1.0f : 0.3f) << c.startRight << " " << c.floorTag;
    eng().destroyNow(&m->object());
    eng().destroyNow(wall);
  }
}

TEST_F(Monster, PatrolsAPlatformTurningAtBothLedges) {
  addBox("Platform", {40, 4.5f}, {6, 1});  // top at y 5, edges at 37 and 43
  engine::Ref<EnemyAI> m = spawnMonster({41, 5}, true);
  float minX = 100, maxX = -100, minY = 100;
  int turns = 0;
  bool facing = true;
  for (int f = 0; f < 600; ++f) {
    frames(1);
    ASSERT_TRUE(m);
    const Vec2 p = m->object().position();
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y);
    if (m->moveRight != facing) ++turns, facing = m->moveRight;
  }
  // Starting to the right, a third turn takes right ledge, left ledge and right ledge again, so
  // both ends are visited. The outer x limits allow the monster's centre half a unit past each
  // edge.
  EXPECT_GE(turns, 3);
  EXPECT_GT(minY, 4.9f) << "it never walked off";
  EXPECT_GT(minX, 36.5f);
  EXPECT_LT(maxX, 43.5f);
  EXPECT_LT(minX, 38.5f) << "it walked to the far ledge too";
  EXPECT_GT(maxX, 41.5f);
}

TEST_F(Monster, StrikesAHeroInFrontThroughTheLevelManager) {
  const int health = hero->healthPoint;
  ASSERT_GT(health, 0);
  EnemyAI* m = spawnMonster(heroAt() + Vec2{1.6f, -1}, false);
  int lost = 0;
  // Stops at the first frame that costs health, so lost holds a single strike.
  for (int f = 0; f < 60 && lost == 0; ++f) {
    frames(1);
    lost = health - hero->healthPoint;
  }
  EXPECT_EQ(m->speed, 0) << "striking, not walking";
  EXPECT_TRUE(m->anim->getBool("Attack"));
  EXPECT_GE(lost, m->min_dmg);
  // The draw includes min_dmg and leaves out max_dmg: with 3 and 5 a strike costs 3 or 4.
  EXPECT_LT(lost, m->max_dmg);
  EXPECT_EQ(numberText(), "-" + std::to_string(lost));
  engine::Object* shown = eng().findObject("DamageText(Clone)");
  ASSERT_NE(shown, nullptr);
  EXPECT_NEAR(shown->position().x, heroAt().x - 1, 0.1f) << "on the hero's far side from the monster";
  EXPECT_GE(plays(hitSound()), 1);
}

TEST_F(Monster, AStrikeColliderHitsTheHeroOncePerHalfSecond) {
  EnemyAI* m = spawnMonster(heroAt() + Vec2{6, -1}, false);
  m->speed = 0;
  frames(2);
  auto* melee = m->object().getComponentInChildren<MeleeEnemy>(true);
  auto& heroBody = *hero->getComponent<engine::BoxCollider2D>();
  const int health = hero->healthPoint;
  // Called by hand, with the monster standing 6 units away, so the hits come at known frames. The
  // second, after 20 frames (0.33 s), falls inside the half second; the third, after 32 (0.53 s),
  // falls outside it.
  melee->onTriggerEnter(heroBody);
  const int afterFirst = hero->healthPoint;
  EXPECT_LT(afterFirst, health);
  frames(20);
  melee->onTriggerEnter(heroBody);
  EXPECT_EQ(hero->healthPoint, afterFirst);
  frames(12);
  melee->onTriggerEnter(heroBody);
  EXPECT_LT(hero->healthPoint, afterFirst);
}

TEST_F(Monster, LandingOnItsHeadKnocksTheHeroUpAndHurts) {
  EnemyAI* m = spawnMonster(heroAt() + Vec2{5, -1}, false);
  m->speed = 0;
  frames(2);
  const int health = hero->healthPoint;
  // Three units above the monster's position with no velocity left, so the hero drops straight
  // down onto it.
  hero->object().setPosition(m->object().position() + Vec2{0, 3});
  hero->rb->setVelocity({0, 0});
  float maxUp = 0;
  bool onHead = false;
  int f = 0;
  // PlayerOnHead goes back to false when the hero is in the air, so it is sampled after each frame
  // and remembered in onHead.
  for (; f < 40 && hero->healthPoint == health; ++f) {
    frames(1);
    onHead = onHead || HeadEnemy::PlayerOnHead;
  }
  ASSERT_LT(f, 40) << "the hero landed on the monster";
  EXPECT_EQ(health - hero->healthPoint, m->damageOnHead);
  // Six more frames are 0.1 s, well inside the half second between landing hits, so the damage
  // must not have grown. The highest upward speed is collected over the same frames.
  for (int k = 0; k < 6; ++k) {
    frames(1);
    maxUp = std::max(maxUp, hero->rb->velocity().y);
    onHead = onHead || HeadEnemy::PlayerOnHead;
  }
  EXPECT_GT(maxUp, 0.8f * hero->knockUpForce) << "thrown up";
  EXPECT_EQ(health - hero->healthPoint, m->damageOnHead) << "one landing hit per half second";
  EXPECT_EQ(numberText(), "-" + std::to_string(m->damageOnHead));
  EXPECT_TRUE(onHead) << "the head sensor felt the feet";
  frames(10);
  EXPECT_FALSE(HeadEnemy::PlayerOnHead) << "up in the air again";
}

TEST_F(Monster, ADeathPaysCoinsBonusAndScoreByDifficulty) {
  ScoreManager* score = ScoreManager::instance();
  ASSERT_NE(score, nullptr);
  ASSERT_NE(LevelManager::instance(), nullptr);
  struct Case {
    LevelType level;
    int health, minDamage, maxDamage, bonus;
  };
  const Case cases[] = {{LevelType::easy, 300, 3, 5, 2}, {LevelType::normal, 400, 5, 7, 3},
                        {LevelType::hard, 600, 7, 9, 4}};
  for (const Case& c : cases) {
    // Set before the spawn, as the monster takes its health and damage from the row of the current
    // level type.
    LevelManager::setLevelType(c.level);
    EnemyAI* m = spawnMonster(heroAt() + Vec2{6, -1});
    m->speed = 0;
    frames(2);
    EXPECT_EQ(m->HealthPoint, c.health);
    EXPECT_EQ(m->min_dmg, c.minDamage);
    EXPECT_EQ(m->max_dmg, c.maxDamage);
    const int bonus = GameManager::Bonus(), scoreBefore = score->Score, coins = countNamed("TestCoin(Clone)");
    const Vec2 at = m->object().position();
    // With one point left the next sword hit kills, whatever damage is drawn.
    m->HealthPoint = 1;
    sword->onTriggerEnter(bodyOf(m));
    frames(1);
    EXPECT_EQ(countNamed("TestCoin(Clone)") - coins, 3) << static_cast<int>(c.level);
    EXPECT_EQ(GameManager::Bonus() - bonus, c.bonus);
    // Coins and bonus are in place one frame after the kill; the score is read half a second later
    // and must have grown by 10 to 19.
    frames(30);
    EXPECT_GE(score->Score - scoreBefore, 10);
    EXPECT_LE(score->Score - scoreBefore, 19);
    // Coins left over from earlier cases are checked here too, so this relies on each monster
    // dying at the same spot.
    for (engine::Object* o : levelRoot->children())
      if (o->name() == "TestCoin(Clone)") {
        EXPECT_NEAR(o->position().y, at.y + 1, 1e-3f);
        EXPECT_LE(std::abs(o->position().x - at.x), 1.0f + 1e-3f);
      }
  }
}

TEST_F(Monster, StatsRowsAreByKindAndDifficulty) {
  // The level type is passed in, so the rows are read without a monster and whatever difficulty is
  // set at the moment.
  EnemyAI::Stats s;
  ASSERT_TRUE(EnemyAI::statsFor(EnemyName::monster_turtle, LevelType::easy, s));
  EXPECT_EQ(s.healthPoint, 700);
  EXPECT_EQ(s.minDamage, 3);
  EXPECT_EQ(s.maxDamage, 5);
  ASSERT_TRUE(EnemyAI::statsFor(EnemyName::monster_hedgehog, LevelType::hard, s));
  EXPECT_EQ(s.healthPoint, 900);
  EXPECT_EQ(s.minDamage, 7);
  EXPECT_EQ(s.maxDamage, 10);
  // A level type without a row makes statsFor return false, so its result has to be tested before
  // s is used.
  EXPECT_FALSE(EnemyAI::statsFor(EnemyName::monster_helmet, static_cast<LevelType>(3), s));
}

TEST_F(Monster, ADeadZonePaysLikeAKillAndLeavingTheScenePaysNothing) {
  const int bonus = GameManager::Bonus(), coins = countNamed("TestCoin(Clone)");
  engine::Object* pit = addBox("DeadZone", heroAt() + Vec2{8, -1}, {2, 2}, "Default", "dead zone");
  pit->getComponent<engine::BoxCollider2D>()->isTrigger = true;
  // Spawned at the centre of the zone, so it is inside from the first frame.
  engine::Ref<EnemyAI> falling = spawnMonster(heroAt() + Vec2{8, -1});
  frames(3);
  EXPECT_FALSE(falling);
  EXPECT_EQ(countNamed("TestCoin(Clone)") - coins, 3);
  EXPECT_EQ(GameManager::Bonus() - bonus, EnemyAI::bonusFor(LevelManager::levelType()));

  // Twelve units from the hero is clear of the zone, which spans 7 to 9. destroyNow removes this
  // monster without a death, so both totals must stay as the first one left them.
  EnemyAI* left = spawnMonster(heroAt() + Vec2{12, -1});
  frames(2);
  eng().destroyNow(&left->object());
  EXPECT_EQ(countNamed("TestCoin(Clone)") - coins, 3);
  EXPECT_EQ(GameManager::Bonus() - bonus, EnemyAI::bonusFor(LevelManager::levelType()));
}

TEST_F(Monster, TheBarColourKeepsItsColourAtExactlyHalfAndAQuarter) {
  struct Case {
    float v;
    bool changes;
    engine::Color colour;
  };
  const engine::Color green{0, 1, 0, 1}, yellow{1, 235 / 255.0f, 4 / 255.0f, 1}, red{1, 0, 0, 1};
  // Of a maximum of 100, 80 is above a half and green, 40 is above a quarter and yellow, 10 is
  // below it and red. At exactly 50 and 25 barColour returns false, which tells the caller to keep
  // the colour it has.
  const Case cases[] = {{80, true, green}, {50, false, {}}, {40, true, yellow}, {25, false, {}}, {10, true, red}};
  for (const Case& c : cases) {
    engine::Color out{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(EnemyAI::barColour(eng(), c.v, 100, out), c.changes) << c.v;
    if (c.changes) {
      EXPECT_EQ(out, c.colour) << c.v;
    }
  }
}

class Feet : public Monster {
 protected:
  void SetUp() override {
    Monster::SetUp();
    PlayerController::anim = hero->object().addComponent<engine::Animator>();
    PlayerController::anim->controller = engine::AnimationLibrary::controller("hero");
    // The batch stays open until the smoke and the sound are assigned, so the foot component is
    // complete when it ends.
    eng().beginCreationBatch();
    engine::Object* smoke = eng().createObject("Smoke", hero->groundCheck.get());
    auto* ps = smoke->addComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.2f;
    feet = hero->groundCheck->addComponent<groundCheck>();
    feet->SmokeEffect = ps;
    feet->landing_sound = landSound();
    eng().endCreationBatch();
  }
  static const engine::AudioClip* landSound() {
    // Registered on the first call and kept for the whole process, so each test that asks gets the
    // same pointer to count plays by.
    static const engine::AudioClip* clip = [] {
      engine::AudioClip c;
      c.name = "test_land";
      c.lengthSeconds = 0.1;
      return engine::AudioClips::add(c);
    }();
    return clip;
  }
  // Waits at most 120 frames, 2 s, for the landing. A failed ASSERT in here leaves this helper
  // alone; the calling test runs on.
  void jumpAndLand() {
    script().tap("Jump");
    frames(5);
    ASSERT_FALSE(hero->grounded);
    for (int f = 0; f < 120 && !hero->grounded; ++f) frames(1);
    frames(2);
  }
  engine::Ref<groundCheck> feet;
};

TEST_F(Feet, LandingsAreSilentForThreeSecondsThenPuffAndSound) {
  jumpAndLand();
  EXPECT_EQ(plays(landSound()), 0) << "silent in the first 3 seconds";
  // 180 frames are the whole 3 s by themselves, so the time the first jump took only adds to the
  // margin.
  frames(180);
  ASSERT_TRUE(feet->CanPlaySound);
  const int puffs = countNamed("Smoke(Clone)");
  jumpAndLand();
  EXPECT_EQ(plays(landSound()), 1);
  EXPECT_EQ(countNamed("Smoke(Clone)") - puffs, 1);

  // Feet touching ground while the hero counts as running.
  engine::Collider& floor = *levelRoot->find("Ground")->getComponent<engine::BoxCollider2D>();
  // No frame runs between setting isMove and the call, so the hero's own update cannot change the
  // flag first.
  hero->isMove = true;
  feet->onTriggerEnter(floor);
  EXPECT_EQ(plays(landSound()), 1) << "landing while running makes no sound";
  hero->isMove = false;
  feet->onTriggerEnter(*hero->getComponent<engine::BoxCollider2D>());
  EXPECT_EQ(plays(landSound()), 1) << "only ground lands";
}

TEST_F(Feet, RunningPuffsEveryFifthOfASecondOnlyAtFullDeflection) {
  auto puffsWhileRunning = [&](float axis) {
    script().setAxis("Horizontal", axis);
    frames(6);
    const int before = countNamed("Smoke(Clone)");
    frames(60);
    script().setAxis("Horizontal", 0);
    frames(6);
    return countNamed("Smoke(Clone)") - before;
  };
  EXPECT_EQ(puffsWhileRunning(0.5f), 0);
  const int full = puffsWhileRunning(1);
  // 60 frames are 1 s, room for five puffs 0.2 s apart; where the first one falls in that second
  // decides between 4 and 5.
  EXPECT_GE(full, 4);
  EXPECT_LE(full, 5);
  EXPECT_FLOAT_EQ(feet->smoke_offset.x, -0.8f) << "behind a hero facing right";
}

}  // namespace
}  // namespace Velbrin::testing
