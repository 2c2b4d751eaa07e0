#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/enemies/melee_enemy.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// Each of the six monster kinds met on a shipped level: a hero who stands in front of it keeps
// losing health; one who jumps over it or strikes first does not.
namespace Velbrin::testing {
namespace {
using engine::Vec2;

struct Kind {
  EnemyName name;
  int buildIndex;  // a level that has it
  const char* scene;
};
const Kind kKinds[] = {{EnemyName::monster_helmet, 9, "Map1_Level1"},    {EnemyName::monster_hairy, 11, "Map1_Level3"},
                       {EnemyName::monster_one_eye, 20, "Map2_Level2"},  {EnemyName::monster_spider, 19, "Map2_Level1"},
                       {EnemyName::monster_turtle, 30, "Map3_Level2"},   {EnemyName::monster_hedgehog, 30, "Map3_Level2"}};

class MonsterAsPlayed : public AsPlayedTest, public ::testing::WithParamInterface<std::tuple<Kind, int>> {
 protected:
  // Starts the kind's level at the difficulty, lets the hero drop in and stands him on flat floor
  // `gap` units to the side of the first monster of the kind that has such floor around it; the
  // monster faces him. Answers the monster.
  EnemyAI* standBeside(float gap) {
    const auto& [kind, difficulty] = GetParam();
    startReturning(kind.buildIndex, {{PlayerPrefs_TAG::TAG_LEVEL_TYPE, difficulty}});
    idleUntil([] { return PlayerController::i && PlayerController::i->grounded; }, 400);
    for (EnemyAI* m : eng().findObjectsOfType<EnemyAI>()) {
      if (m->AIName != kind.name) continue;
      const Vec2 at = m->object().position();
      for (float side : {-1.0f, 1.0f}) {
        if (!flatFloor(at, side, gap + 3)) continue;
        hero().object().setPosition(at + Vec2{side * gap, 0.1f});
        m->moveRight = side > 0;
        idle(2);
        return m;
      }
    }
    ADD_FAILURE() << kind.scene << " has no monster of the kind on flat floor";
    return nullptr;
  }
  // Floor at the monster's height under every half unit from it to `length` along `side`, with no
  // wall and no roof low enough to stop a jump.
  bool flatFloor(Vec2 at, float side, float length) {
    engine::PhysicsWorld* world = eng().get<engine::PhysicsWorld>();
    const uint32_t ground = engine::Layers::mask({"Ground", "Pad"});
    if (world->raycast(at + Vec2{0, 0.8f}, {side, 0}, length, ground)) return false;
    for (float d = 0; d <= length; d += 0.5f) {
      const engine::RaycastHit hit = world->raycast(at + Vec2{side * d, 0.5f}, {0, -1}, 1, ground);
      if (!hit || std::fabs(hit.point.y - at.y) > 0.1f) return false;
      if (world->raycast(at + Vec2{side * d, 0.5f}, {0, 1}, 5, ground)) return false;  // room to jump
    }
    return true;
  }
  PlayerController& hero() { return *PlayerController::i; }
  // 0 once the hero is dead or gone (the failed panel may restart the level).
  static int health() {
    PlayerController* h = PlayerController::i.get();
    return h && !h->dead ? h->healthPoint : 0;
  }
  static std::string frames(int n) { return "end " + std::to_string(n) + "\n"; }
};

TEST_P(MonsterAsPlayed, AHeroStandingInFrontKeepsLosingHealth) {
  EnemyAI* m = standBeside(3);
  ASSERT_TRUE(m);
  const int start = health();
  idle(600);
  const int after10s = health();
  EXPECT_LT(after10s, start) << "struck within ten seconds";
  idle(600);
  EXPECT_TRUE(health() == 0 || health() < after10s) << "and struck again in the next ten";
}

// Close enough that the one-eyed kind does not shoot (it fires only beyond 2.5 units).
TEST_P(MonsterAsPlayed, AHeroWhoJumpsOverItIsNotHurt) {
  engine::Ref<EnemyAI> m = standBeside(2.4f);
  ASSERT_TRUE(m);
  const float toMonster = m->object().position().x > hero().object().position().x ? 1.0f : -1.0f;
  const std::string run = "velbrin-input 1\n1 Horizontal=" + std::to_string(int(toMonster));
  const int start = health();
  // A running jump at once, running on until he has landed past it.
  play(run + " Jump\n" + frames(1));
  int f = 0;
  for (; f < 120 && m && !(hero().grounded && toMonster * (hero().object().position().x - m->object().position().x) > 1); ++f)
    play(run + "\n" + frames(1));
  ASSERT_TRUE(m);
  EXPECT_LT(f, 120) << "landed past it";
  EXPECT_EQ(health(), start);
}

// Swinging from close by. The one-eyed kind, knocked back out of reach by the combo, may still
// shoot: for it only its strike must not land.
TEST_P(MonsterAsPlayed, AHeroWhoStrikesFirstIsNotHurt) {
  engine::Ref<EnemyAI> m = standBeside(2.4f);
  ASSERT_TRUE(m);
  engine::Ref<MeleeEnemy> strike = m->object().getComponentInChildren<MeleeEnemy>(true);
  const bool right = m->object().position().x > hero().object().position().x;
  const int start = health();
  // Face it, then swing every tenth of a second.
  std::string swings = "velbrin-input 1\n1 Horizontal=" + std::string(right ? "1" : "-1") + "\n";
  for (int k = 0; k < 60; ++k) swings += std::to_string(2 + 6 * k) + " sword\n" + std::to_string(3 + 6 * k) + "\n";
  play(swings + frames(400));
  if (std::get<0>(GetParam()).name != EnemyName::monster_one_eye) {
    EXPECT_EQ(health(), start);
  }
  EXPECT_TRUE(!strike || strike->delay == 0) << "its strike never landed";
  EXPECT_TRUE(!m || m->HealthPoint < m->slider->maxValue) << "the swings landed";
}

std::string kindName(const ::testing::TestParamInfo<std::tuple<Kind, int>>& info) {
  static const char* const difficulties[] = {"easy", "normal", "hard"};
  return std::string(EnemyAI::lookOf(std::get<0>(info.param).name)) + "_" + difficulties[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndDifficulty, MonsterAsPlayed,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Values(0, 1, 2)), kindName);

}  // namespace
}  // namespace Velbrin::testing
