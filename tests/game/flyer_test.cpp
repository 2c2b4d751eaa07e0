/*
 * Tests the flying enemies: their stats, the choice between chasing, shooting and flying home,
 * their reaction to hits, and the payout for a kill. The flyer picks its action each frame from
 * its distance to the target, so tests run one frame for setup, then often put it back in place or
 * swap its target for a still marker. Volleys are seen as new "Laser(Clone)" objects, and kills as
 * coins, bonus, score and the section's counter. Sword hits are delivered by calling the sword's
 * trigger directly, so their timing is exact.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/player/shuriken_controller.hpp"
#include "game/progress/score_manager.hpp"
#include "tests/game/combat_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

// Registers a short named clip of the test's own, so its plays are not mixed up with other sounds.
// The fixture's fields call it again for every test, because gtest builds a fresh fixture each
// time.
const engine::AudioClip* testClip(const char* name) {
  engine::AudioClip c;
  c.name = name;
  c.lengthSeconds = 0.1;
  return engine::AudioClips::add(c);
}

class Flyer : public CombatTest {
 protected:
  Vec2 heroAt() const { return hero->object().position(); }
  // A flyer from its real template, with sounds the test can count.
  BirdAI* spawnBird(Vec2 at, const char* templ = "Bird") {
    engine::Object* o = eng().instantiate(*eng().loadTemplate(templ), at, 0, levelRoot);
    auto* bird = o->getComponent<BirdAI>();
    // The test coin replaces the template's reward, so a payout can be counted as
    // "TestCoin(Clone)" objects.
    bird->GoldReward = coin;
    bird->laser_sound = laserSound;
    bird->bird_sound = birdSound;
    return bird;
  }
  // After the flyer's first frame its target is swapped for a still marker, so distances are exact.
  engine::Object* aimAt(BirdAI* bird, Vec2 at) {
    engine::Object* mark = eng().createObject("Mark", levelRoot);
    mark->setPosition(at);
    bird->target = mark;
    return mark;
  }
  // Counts the bolts alive now, not those ever fired. A bolt that hits something drops out, so
  // volleys are best measured across a single frame.
  int lasers() { return countNamed("Laser(Clone)"); }

  const engine::AudioClip* laserSound = testClip("test_laser");
  const engine::AudioClip* birdSound = testClip("test_bird");
};

TEST_F(Flyer, TemplatesArtAndAnimationsLoadCleanly) {
  // Only lines logged after this point are examined, so errors from the fixture's own setup are
  // not blamed on the templates.
  const size_t from = engine::Log::lines().size();
  for (const char* name : {"Bird", "BirdSkull", "BirdBat", "Laser", "LaserBurst", "LaserMonster", "GateBarrier",
                           "GateTrigger", "GateManager"}) {
    engine::Object* templ = eng().loadTemplate(name);
    ASSERT_NE(templ, nullptr) << name;
    eng().instantiate(*templ, hero->object().position() + Vec2{40, 10}, 0, levelRoot);
  }
  ASSERT_NE(eng().loadResource("TextGoToNext"), nullptr);
  // Gives the new objects frames to run in, so errors logged after creation are caught too.
  frames(2);
  // Sounds are synthesised only in the game itself; everything else must be found.
  const auto& lines = engine::Log::lines();
  for (size_t k = from; k < lines.size(); ++k)
    if (lines[k].level == engine::LogLevel::Error && lines[k].text.find("unknown audio clip") == std::string::npos)
      ADD_FAILURE() << lines[k].text;
}

// The lookup gives values by kind and difficulty and returns false for an unknown difficulty. The
// bat ignores the difficulty: it has 250 health on easy and on hard, and its bar's maximum
// follows.
TEST_F(Flyer, StatsByKindAndDifficultyAndTheBatKeepsItsOwn) {
  BirdAI::Stats s;
  ASSERT_TRUE(BirdAI::statsFor(BirdAI::EnemyName::skull_bird, LevelType::normal, s));
  EXPECT_EQ(s.healthPoint, 400);
  EXPECT_FLOAT_EQ(s.speed, 4.5f);
  EXPECT_FLOAT_EQ(s.followRange, 20);
  EXPECT_FLOAT_EQ(s.attackRange, 5.5f);
  ASSERT_TRUE(BirdAI::statsFor(BirdAI::EnemyName::horn_bird, LevelType::hard, s));
  EXPECT_EQ(s.healthPoint, 500);
  EXPECT_FLOAT_EQ(s.speed, 5);
  EXPECT_FALSE(BirdAI::statsFor(BirdAI::EnemyName::horn_bird, static_cast<LevelType>(3), s));

  for (LevelType level : {LevelType::easy, LevelType::hard}) {
    LevelManager::setLevelType(level);
    // Spawned after the difficulty is set, so a bat that did use the table would show it here.
    BirdAI* bat = spawnBird(heroAt() + Vec2{30, 6}, "BirdBat");
    frames(1);
    EXPECT_EQ(bat->HealthPoint, 250) << "scene values on every difficulty";
    EXPECT_FLOAT_EQ(bat->speed, 3.5f);
    EXPECT_FLOAT_EQ(bat->follow_range, 14);
    EXPECT_EQ(bat->slider->maxValue, 250);
    eng().destroyNow(&bat->object());
  }
}

TEST_F(Flyer, DistanceDecidesChaseVolleyOrHome) {
  LevelManager::setLevelType(LevelType::normal);
  struct Case {
    float distance;
    bool fires, towardsHero;
  };
  // Exactly at the attack range it shoots; exactly at the follow range it goes home.
  const Case cases[] = {{5.5f, true, false}, {5.0f, true, false}, {12, false, true}, {20, false, false}};
  for (const Case& c : cases) {
    const Vec2 start{0, 10};
    BirdAI* bird = spawnBird(start);
    frames(1);
    // The setup frame may have moved the flyer, so it is put back before distances are measured
    // from start.
    bird->object().setPosition(start);
    // Home lies straight above the start while the marker lies straight to the right, so the axis
    // of movement tells which way the flyer chose.
    bird->targetAwal = start + Vec2{0, 3};
    aimAt(bird, start + Vec2{c.distance, 0});
    const int before = lasers();
    frames(1);
    const Vec2 p = bird->object().position();
    EXPECT_FLOAT_EQ(bird->distance, c.distance);
    EXPECT_EQ(lasers() - before, c.fires ? 2 : 0) << c.distance;
    EXPECT_EQ(bird->anim->getBool("Attack"), c.fires) << c.distance;
    if (c.fires) {
      EXPECT_EQ(p, start) << "no move in a volley frame";
    } else if (c.towardsHero) {
      // One frame of chasing at speed 4.5 is 4.5 / 60 = 0.075 units.
      EXPECT_NEAR(p.x - start.x, 4.5f * eng().time().deltaTime, 1e-4f) << c.distance;
      EXPECT_FLOAT_EQ(p.y, start.y);
    } else {
      EXPECT_FLOAT_EQ(p.x, start.x);
      EXPECT_GT(p.y, start.y) << "towards home";
    }
    // The marker is on the right in all four cases, so the flyer faces right even while it climbs
    // home.
    EXPECT_TRUE(bird->moveRight) << "faces the hero";
    EXPECT_GT(bird->object().localScale().x, 0);
    eng().destroyNow(&bird->object());
  }
}

TEST_F(Flyer, AVolleyIsTwoLasersAndTwoSoundsEveryTwoSeconds) {
  BirdAI* bird = spawnBird(heroAt() + Vec2{3, 4});
  int volleys = 0, lastLasers = lasers();
  // 3.5 s in range: volleys at the start and 2 s later, with the eyes lit just after each.
  bool eyesLit = false;
  // 210 frames are 3.5 s. With two seconds between volleys they come at about 0 and 2 s, and the
  // third would be due at 4 s.
  for (int f = 0; f < 210; ++f) {
    frames(1);
    const int now = lasers();
    // Only a rise counts as a volley; bolts that burst lower the number between volleys.
    if (now > lastLasers) {
      EXPECT_EQ(now - lastLasers, 2) << "frame " << f;
      ++volleys;
    }
    lastLasers = now;
    eyesLit = eyesLit || (bird->laser_eye->activeSelf() && bird->laser_eye2->activeSelf());
  }
  EXPECT_EQ(volleys, 2);
  // The laser sound plays once per volley, not once per bolt: four bolts, two plays.
  EXPECT_EQ(plays(laserSound), 2);
  EXPECT_EQ(plays(birdSound), 2);
  EXPECT_TRUE(eyesLit);
  EXPECT_FALSE(bird->laser_eye->activeSelf()) << "0.2 s later they are out";
}

TEST_F(Flyer, AHitHoldsTheVolleyAndTheVolleyKeepsTheBarUp) {
  // Out of range first, so the hit lands before any volley.
  BirdAI* bird = spawnBird(heroAt() + Vec2{4, 10});
  frames(1);
  engine::Object* mark = aimAt(bird, bird->object().position() + Vec2{8, 0});
  // Enough health that the sword hit cannot kill the flyer and end the test early.
  bird->HealthPoint = 100000;
  sword->onTriggerEnter(*bird->getComponent<engine::BoxCollider2D>());
  frames(2);
  ASSERT_TRUE(bird->Hurt);
  // Brings the target into range while the flyer is still hurt, so the hurt state is the only
  // thing holding the volley back.
  mark->setPosition(bird->object().position() + Vec2{3, 0});
  const int before = lasers();
  int held = 0;
  // The limit of 60 frames ends the wait if the hurt state never clears.
  while (bird->Hurt && held < 60) {
    frames(1);
    // Hurt is read again because the frame just run may have ended it, and from then on a volley
    // is allowed.
    if (bird->Hurt) {
      EXPECT_EQ(lasers(), before) << "no volley while hurt";
    }
    ++held;
  }
  frames(1);
  EXPECT_EQ(lasers() - before, 2) << "the volley once the hurt reaction ends";
  EXPECT_TRUE(bird->darah->activeSelf());
  // 300 frames are 5 s, so the hide planned for 4 s after the hit would have happened by now.
  frames(300);  // past the 4 s of the first hit's bar
  EXPECT_TRUE(bird->darah->activeSelf()) << "the volley cancelled the bar hide";
  mark->setPosition(bird->object().position() + Vec2{30, 0});  // no more volleys to cancel it
  // Starts a new 4 s hide, which is 240 frames; the 250 below are just enough to see it finish.
  bird->ShowHealthBar(4);
  frames(250);
  EXPECT_FALSE(bird->darah->activeSelf()) << "a later hit's routine hides it";
}

// Runs one kill per difficulty and compares each value with the one read just before it. The bonus
// is 3, 4 or 5 by difficulty, while the five coins and the score of 10 to 19 do not depend on it.
TEST_F(Flyer, AKillPaysFiveCoinsBonusScoreAndCountsItsSection) {
  ScoreManager* score = ScoreManager::instance();
  ASSERT_NE(score, nullptr);
  auto* gates = eng().createObject("Gates", levelRoot)->addComponent<UnlockLockedManager>();
  frames(1);
  struct Case {
    LevelType level;
    int bonus;
  };
  const Case cases[] = {{LevelType::easy, 3}, {LevelType::normal, 4}, {LevelType::hard, 5}};
  for (const Case& c : cases) {
    LevelManager::setLevelType(c.level);
    BirdAI* bird = spawnBird(heroAt() + Vec2{15, 8});
    // Ties the flyer to the section whose counter sits at index 2 of the gate manager; its death
    // must lower that counter by exactly one.
    bird->sesion = Sesion::sesion_2;
    frames(1);
    const int bonus = GameManager::Bonus(), scoreBefore = score->Score, coins = countNamed("TestCoin(Clone)");
    const int count = gates->lockedManager[2].unlock_count;
    const Vec2 at = bird->object().position();
    // With one health point left, the sword hit is sure to kill whatever its damage.
    bird->HealthPoint = 1;
    sword->onTriggerEnter(*bird->getComponent<engine::BoxCollider2D>());
    frames(1);
    EXPECT_EQ(countNamed("TestCoin(Clone)") - coins, 5);
    EXPECT_EQ(GameManager::Bonus() - bonus, c.bonus);
    EXPECT_EQ(gates->lockedManager[2].unlock_count, count - 1);
    EXPECT_EQ(sword->Crit_count, 0);
    // The coins, bonus and gate counter are checked one frame after the kill; the score gets half
    // a second before it is read.
    frames(30);
    EXPECT_GE(score->Score - scoreBefore, 10);
    EXPECT_LE(score->Score - scoreBefore, 19);
    for (engine::Object* o : levelRoot->children())
      if (o->name() == "TestCoin(Clone)") {
        // Half a second later the coins still hang one unit above the place of death, so they have
        // not fallen.
        EXPECT_NEAR(o->position().y, at.y + 1, 0.1f);
      }
    for (engine::Object* o : levelRoot->children())
      if (o->name() == "TestCoin(Clone)") eng().destroyNow(o);
  }
  // Removed without being killed: nothing.
  BirdAI* left = spawnBird(heroAt() + Vec2{15, 8});
  frames(1);
  const int bonus = GameManager::Bonus();
  // Destroying the object skips the death by damage, so clearing a flyer away, as a scene change
  // might, must not pay out.
  eng().destroyNow(&left->object());
  EXPECT_EQ(GameManager::Bonus(), bonus);
}

// The flyer starts about 11.2 units away, a distance at which it would normally chase. Once the
// hero is dead, 120 frames, a full volley interval, must pass with no movement and no shot.
TEST_F(Flyer, StopsWhereItIsWhenTheHeroDies) {
  BirdAI* bird = spawnBird(heroAt() + Vec2{10, 5});
  frames(5);
  const Vec2 p = bird->object().position();
  hero->dead = true;
  const int before = lasers();
  frames(120);
  EXPECT_EQ(bird->object().position(), p);
  EXPECT_EQ(lasers(), before);
}

TEST_F(Flyer, AThrownShurikenMeetsTheFlyer) {
  BirdAI* bird = spawnBird(heroAt() + Vec2{4, 0.5f});
  // Moves the next permitted volley far into the future.
  bird->delay_attack = 1e9;  // its own lasers would meet the shuriken first
  frames(1);
  // Restores the position after the setup frame; with the speed then set to 0, the flyer stays in
  // the shuriken's path.
  bird->object().setPosition(heroAt() + Vec2{4, 0.5f});
  bird->speed = 0;
  const int health = bird->HealthPoint;
  // Set before the shuriken is created, so that it flies right, towards the flyer three units
  // ahead of it.
  hero->facingRight = true;
  // Held as a Ref because the shuriken is destroyed on impact, which is also what ends the loop
  // below.
  engine::Ref<engine::Object> star = eng().instantiate(*eng().loadTemplate("Shuriken_0"), heroAt() + Vec2{1, 0.5f}, 0);
  engine::Ref<ShurikenController> flight = star->getComponent<ShurikenController>();
  flight->textDamage = number();
  for (int f = 0; f < 30 && star; ++f) frames(1);
  EXPECT_FALSE(star) << "it broke on the flyer";
  // Without this the next check would also pass if the shuriken did no damage at all.
  EXPECT_GT(hero->damageShuriken, 0);
  EXPECT_EQ(health - bird->HealthPoint, hero->damageShuriken);
  frames(2);
  EXPECT_TRUE(bird->Hurt);
  EXPECT_TRUE(bird->darah->activeSelf());
  EXPECT_EQ(bird->slider->value(), static_cast<float>(bird->HealthPoint));
}

}  // namespace
}  // namespace Velbrin::testing
