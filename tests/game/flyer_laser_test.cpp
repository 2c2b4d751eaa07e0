/*
 * Tests the laser bolt: its damage, its aim, what it hits, and the ground monster that shoots it.
 * A bolt is built from the "Laser" template, aims at the hero on its first frame and then flies
 * straight until something stops it. Some tests let physics make the contact, while others call
 * onTriggerEnter directly to fix the moment of the hit. Difficulty and map must be set before a
 * bolt is created, because its damage is settled then.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/enemies/laser_controller.hpp"
#include "tests/game/combat_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Vec2;

class Laser : public CombatTest {
 protected:
  Vec2 heroAt() const { return hero->object().position(); }
  // The bolt gets the test's own hit sound, so its bursts can be counted by plays().
  LaserController* fire(Vec2 at) {
    engine::Object* templ = eng().loadTemplate("Laser");
    auto* laser = eng().instantiate(*templ, at, templ->rotation())->getComponent<LaserController>();
    laser->kena_objek = hitSound();
    return laser;
  }
};

TEST_F(Laser, DamageByMapAndDifficulty) {
  struct Case {
    Map map;
    LevelType level;
    int damage;
  };
  const Case cases[] = {{Map::Map1, LevelType::easy, 3},  {Map::Map2, LevelType::normal, 4},
                        {Map::Map2, LevelType::hard, 5},  {Map::Map3, LevelType::hard, 8},
                        {Map::Map4, LevelType::easy, 6},  {Map::Map4, LevelType::normal, 7}};
  for (const Case& c : cases) {
    manager->map = c.map;
    LevelManager::setLevelType(c.level);
    // The damage is read with no frame in between, so it must already be set when instantiate
    // returns.
    LaserController* laser = fire(heroAt() + Vec2{0, 30});
    EXPECT_EQ(laser->damage, c.damage) << static_cast<int>(c.map) << " " << static_cast<int>(c.level);
    eng().destroyNow(&laser->object());
  }
  // A map or difficulty outside the table makes damageFor return false and leave the output
  // untouched, so the 11 survives both calls.
  int kept = 11;
  EXPECT_FALSE(LaserController::damageFor(static_cast<Map>(4), LevelType::easy, kept));
  EXPECT_FALSE(LaserController::damageFor(Map::Map1, static_cast<LevelType>(3), kept));
  EXPECT_EQ(kept, 11);
}

TEST_F(Laser, AimsOnceAndTurnsItsSpriteToTheAim) {
  // An offset of (6, 6) makes the aim (-6, -6): equal negative components and an angle of -135
  // degrees.
  const Vec2 from = heroAt() + Vec2{6, 6};
  LaserController* laser = fire(from);
  frames(1);
  const Vec2 v = laser->rb->velocity();
  EXPECT_NEAR(v.length(), laser->speed, 1e-3f);
  EXPECT_NEAR(v.x, v.y, 1e-3f) << "straight at the hero, down to the left";
  EXPECT_LT(v.x, 0);
  EXPECT_NEAR(laser->angle, -135, 0.5f);
  // The hero jumps away; the bolt keeps its line.
  hero->object().setPosition(heroAt() + Vec2{-8, 4});
  frames(40);
  // Exact equality is intended: any re-aiming at the moved hero would change the velocity.
  EXPECT_EQ(laser->rb->velocity(), v);
  EXPECT_NEAR(laser->object().rotation(), -135, 1.0f) << "turned along the shorter arc";
}

TEST_F(Laser, HurtsTheHeroAndKnocksOnlyAGroundedOne) {
  LevelManager::setLevelType(LevelType::normal);
  for (bool grounded : {true, false}) {
    const int health = hero->healthPoint;
    LaserController* laser = fire(heroAt() + Vec2{4, 0});
    laser->textDamage = number();
    frames(1);
    hero->grounded = grounded;  // read at the contact only
    hero->knock = false;
    // Watches for the bolt's removal, which is checked two frames after the hit; the raw pointer
    // must not be used by then.
    engine::Ref<LaserController> alive = laser;
    // The direct call lets the test choose the grounded state at the contact. Both rounds cost 4
    // health; only the knock differs.
    laser->onTriggerEnter(*hero->getComponent<engine::BoxCollider2D>());
    EXPECT_EQ(health - hero->healthPoint, 4);
    EXPECT_EQ(numberText(), "-4");
    frames(2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(hero->knock, grounded) << "knocked only on the ground";
    frames(30);
  }
}

TEST_F(Laser, BurstsOnGroundAndShurikensAndPassesMonsters) {
  const int plays0 = plays(hitSound());
  // Fired down at a hero standing behind a monster: the monster lets it through, the floor stops it.
  EnemyAI* monster = spawnMonster(heroAt() + Vec2{3, -1});
  // Keeps the monster in the bolt's path.
  monster->speed = 0;
  engine::Ref<LaserController> down = fire(heroAt() + Vec2{3, 5});
  down->object().setPosition(heroAt() + Vec2{3, 5});
  frames(1);
  // Set after the first frame, which would otherwise replace it with the aim at the hero. At 12
  // units a second the 60 frames below cover 12 units, enough to pass the monster and reach the
  // floor.
  down->rb->setVelocity({0, -12});
  for (int f = 0; f < 60 && down; ++f) frames(1);
  EXPECT_FALSE(down) << "it burst on the floor";
  EXPECT_TRUE(monster->HealthPoint > 0);
  EXPECT_EQ(plays(hitSound()) - plays0, 1);
  EXPECT_EQ(countNamed("LaserBurst(Clone)"), 1);

  engine::Ref<LaserController> bolt = fire(heroAt() + Vec2{5, 6});
  engine::Object* star = eng().createObject("Star", levelRoot);
  star->setTag("kunai");
  star->addComponent<engine::CircleCollider2D>()->isTrigger = true;
  // A trigger tagged "kunai" stops the bolt just as the floor did, with one more hit sound.
  bolt->onTriggerEnter(*star->getComponent<engine::CircleCollider2D>());
  frames(1);
  EXPECT_FALSE(bolt);
  EXPECT_EQ(plays(hitSound()) - plays0, 2);
}

// A monster that can shoot fires only at a hero in line beyond its attack range, once a second,
// and a shot holds back its landing hit too.
TEST_F(Laser, AShootingMonsterFiresBeyondItsAttackRangeOncePerSecond) {
  struct Case {
    float gap;
    int shots;
  };
  // At 1.5 the hero is within the attack range, so no shot comes. At 5 the shots fall at about 0,
  // 1 and 2 s, which makes three in 2.5 s.
  const Case cases[] = {{1.5f, 0}, {5, 3}};
  const engine::AudioClip* shotSound = [] {
    engine::AudioClip clip;
    clip.name = "test_shot";
    clip.lengthSeconds = 0.1;
    return engine::AudioClips::add(clip);
  }();
  for (const Case& c : cases) {
    engine::Object* o = eng().instantiate(*eng().loadTemplate("LaserMonster"), heroAt() + Vec2{c.gap, -1}, 0, levelRoot);
    auto* m = o->getComponent<EnemyAI>();
    // The monster stands to the right of the hero, so it has to face left to have him in line.
    m->moveRight = false;
    m->speed = 0;
    m->laser_sound = shotSound;
    m->range = 0.5f;  // too short to strike
    // The play count carries over from the previous case, so only the difference is compared.
    const int before = plays(shotSound);
    frames(150);  // 2.5 s
    EXPECT_EQ(plays(shotSound) - before, c.shots) << c.gap;
    if (c.shots > 0) {
      // Each shot moves this stamp into the future. The last one came at about 2 s, so half a
      // second later the stamp is still ahead of the clock.
      EXPECT_GT(m->delay, eng().time().time) << "the landing hit waits for the shared stamp";
    }
    eng().destroyNow(&m->object());
  }
}

}  // namespace
}  // namespace Velbrin::testing
