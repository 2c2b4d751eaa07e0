#include <gtest/gtest.h>

#include <string>

#include "engine/ui/slider.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/as_played_fixture.hpp"

// The shipped game played from recorded input: keyboard controls and pointer taps.
namespace Velbrin::testing {
namespace {

// Map 1, level 1 from the drop-in: over the first wall, onto the ammunition, over the gap and the
// second wall, then standing still before the first monster.
constexpr const char* kToTheFirstMonster =
    "velbrin-input 1\n"
    "1 Horizontal=1\n100 Horizontal=1 Jump\n101 Horizontal=1\n128\n"
    "180 Horizontal=1\n205\n"
    "300 Horizontal=1\n315 Horizontal=1 Jump\n316 Horizontal=1\n"
    "405 Horizontal=1 Jump\n406 Horizontal=1\n445\n";

std::string standingThrows(int from, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) {
    const int f = from + 20 * k;  // past the 0.3 s between throws
    out += std::to_string(f) + " kunai\n" + std::to_string(f + 1) + "\n";
  }
  return out;
}

int lowestMonsterHealthShare(engine::Engine& e) {
  int lowest = 100;
  for (EnemyAI* m : e.findObjectsOfType<EnemyAI>())
    if (m->slider) lowest = std::min(lowest, int(100 * m->HealthPoint / m->slider->maxValue));
  return lowest;
}

TEST_F(AsPlayedTest, StandingThrowsFlyAndHitTheMonsterAhead) {
  start(9);
  play(std::string(kToTheFirstMonster) + standingThrows(500, 4) + "end 590\n");
  ASSERT_TRUE(PlayerController::i);
  EXPECT_TRUE(PlayerController::i->grounded) << "standing throws";
  EXPECT_EQ(GameManager::Peluru(), 6) << "the pack's ten, four thrown";
  EXPECT_LT(lowestMonsterHealthShare(eng()), 90) << "the stars reached the monster";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace Velbrin::testing
