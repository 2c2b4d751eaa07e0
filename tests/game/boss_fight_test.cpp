/*
 * Checks the boss numbers at two levels. The stats and the bar colours are read by calling the
 * game's functions directly, with no level running. The fights go through runVelbrin, which takes
 * command-line options and gives back a JSON report, whose outcome, boss and health fields are
 * then compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "game/bosses/boss_battle.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "tests/game/run_report.hpp"

// The bosses' stats and bar, and both arenas (build indices 18 and 28) won end to end by the
// built-in player.
namespace Velbrin::testing {
namespace {

TEST(BossStats, HealthDamageAndBonusPerBossAndDifficulty) {
  struct Row {
    int boss;
    LevelType level;
    int health, minDamage, maxDamage, bonus;
  };
  // Health and bonus depend on the difficulty alone. The second boss hits one point harder at both
  // ends on easy and normal, but on hard only its minimum is higher, 7 against 6.
  for (const Row& r : {Row{1, LevelType::easy, 6000, 4, 6, 5}, Row{1, LevelType::normal, 8000, 5, 7, 10},
                       Row{1, LevelType::hard, 10000, 6, 9, 15}, Row{2, LevelType::easy, 6000, 5, 7, 5},
                       Row{2, LevelType::normal, 8000, 6, 8, 10}, Row{2, LevelType::hard, 10000, 7, 9, 15}}) {
    BossBattle::Stats s{};
    ASSERT_TRUE(BossBattle::statsFor(r.boss, r.level, s));
    EXPECT_EQ(s.healthPoint, r.health) << r.boss;
    EXPECT_EQ(s.minDamage, r.minDamage) << r.boss;
    EXPECT_EQ(s.maxDamage, r.maxDamage) << r.boss;
    EXPECT_EQ(BossBattle::bonusFor(r.level), r.bonus);
  }
  BossBattle::Stats s{};
  // The value 3 is none of the three difficulties in the table, and statsFor answers it by
  // returning false.
  EXPECT_FALSE(BossBattle::statsFor(1, static_cast<LevelType>(3), s)) << "the scene's values stay";
}

TEST(BossBar, GreenDownToHalfYellowAboveAQuarterRedBelow) {
  using C = CanvasHealthBossController;
  const engine::Engine e;  // no store: the standard colours
  // Both limits are tested on the exact value: 4000 of 8000 is still green, 3999 is already
  // yellow, and 2000, exactly a quarter, is already red.
  EXPECT_EQ(C::fillColour(e, 4000, 8000).g, 1.0f);
  EXPECT_EQ(C::fillColour(e, 4000, 8000).r, 0.0f);
  EXPECT_NEAR(C::fillColour(e, 3999, 8000).g, 235 / 255.0f, 1e-6);
  EXPECT_EQ(C::fillColour(e, 2000, 8000).g, 0.0f);
  EXPECT_EQ(C::fillColour(e, 2000, 8000).r, 1.0f);
}

// The built-in player, with only the player's controls, wins each fight on every difficulty.
TEST(BossFights, TheBotWinsBothArenasOnEveryDifficulty) {
  for (int level : {18, 28})
    for (const char* difficulty : {"easy", "normal", "hard"}) {
      auto r =
          runVelbrin("--bot --seconds 300 --level " + std::to_string(level) + " --difficulty " + difficulty,
                     std::string("boss_") + difficulty);
      // Stops here when there is no report, before the fields are looked up.
      ASSERT_TRUE(r.is_object()) << level << " " << difficulty;
      EXPECT_EQ(r["outcome"], "won") << level << " " << difficulty;
      EXPECT_EQ(r["boss"], level == 18 ? "BossBattle1" : "BossBattle2");
      EXPECT_EQ(r["boss_defeated"], true) << level << " " << difficulty;
      EXPECT_EQ(r["errors"], 0);
    }
}

// The stored winning runs of each boss level: the hard fight takes longer than the easy one and
// ends at another health (the search trades health for time as each fight allows).
TEST(BossFights, EasyAndHardProofsDifferInEndHealthAndTime) {
  for (auto [level, scene] : {std::pair{18, "Map1_Level10"}, {28, "Map2_Level10"}}) {
    // Both reports are kept, easy at 0 and hard at 1, because the checks after the loop compare
    // them.
    nlohmann::json end[2];
    for (int k = 0; k < 2; ++k) {
      const std::string difficulty = k == 0 ? "easy" : "hard";
      end[k] =
          runVelbrin("--level " + std::to_string(level) + " --difficulty " + difficulty + " --input '" +
                         VELBRIN_SOURCE_DIR + "/tests/proofs/runs/" + scene + "-" + difficulty + ".input'",
                     "boss_proof_" + difficulty);
      ASSERT_TRUE(end[k].is_object()) << scene << " " << difficulty;
      // An assert, since the figures below only mean something for two won fights.
      ASSERT_EQ(end[k]["outcome"], "won") << scene << " " << difficulty;
      EXPECT_EQ(end[k]["boss_defeated"], true) << scene << " " << difficulty;
    }
    std::printf("[ figures  ] %s proofs: easy ends at health %d after %.1f s, hard at %d after %.1f s\n",
                scene, end[0]["health"].get<int>(), end[0]["game_time"].get<double>(),
                end[1]["health"].get<int>(), end[1]["game_time"].get<double>());
    // Health may differ in either direction; only the time has a required order.
    EXPECT_NE(end[1]["health"].get<int>(), end[0]["health"].get<int>()) << scene;
    EXPECT_GT(end[1]["game_time"].get<double>(), end[0]["game_time"].get<double>()) << scene;
  }
}

TEST(BossFights, LevelsWithoutABossReportNull) {
  auto r = runVelbrin("--seconds 1 --level 9", "boss_none");
  ASSERT_TRUE(r.is_object());
  // Null keeps "no boss here" apart from a boss that survived, which would be false. A key absent
  // from the report also reads as null through operator[].
  EXPECT_TRUE(r["boss"].is_null());
  EXPECT_TRUE(r["boss_health"].is_null());
  EXPECT_TRUE(r["boss_defeated"].is_null());
}

}  // namespace
}  // namespace Velbrin::testing
