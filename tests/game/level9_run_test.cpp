/*
 * Each test starts the game executable with a command line and checks fields of the JSON report
 * that runVelbrin hands back. Input comes from the bot, from a recorded file or from nobody. The
 * report is asserted to be an object before its fields are read, since operator[] would turn a
 * null JSON value into an object and throw on a string or number.
 */
#include <gtest/gtest.h>

#include "tests/game/run_report.hpp"

// End-to-end runs of the real first level through the executable, headless.
namespace {

nlohmann::json runLevel(const std::string& args) {
  return Velbrin::testing::runVelbrin("--level 9 " + args, "e2e");
}

TEST(Level9, TenSecondsInTheHeroIsAliveAndTheTimerRunsSinceTheDisplayCameOn) {
  auto r = runLevel("--seconds 10");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["outcome"], "playing");
  EXPECT_EQ(r["hero_alive"], true);
  EXPECT_EQ(r["health"], 100);
  // 300 s on the clock less the 6.5 s since the display came on at 3.5 s: 293.5, give or take 0.1.
  EXPECT_NEAR(r["time_left"].get<double>(), 300 - (10 - 3.5), 0.1);
  EXPECT_EQ(r["errors"], 0);
}

TEST(Level9, TimeRunsOutWithTheHeroAlive) {
  // The clock starts 3.5 s in and holds 300 s, so it is empty at 303.5 s, before the run ends.
  auto r = runLevel("--seconds 310");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["outcome"], "failed");
  EXPECT_EQ(r["hero_alive"], true);
  EXPECT_LE(r["time_left"].get<double>(), 0);
}

TEST(Level9, TheBotRunsFarToTheRightAndStaysAlive) {
  auto r = runLevel("--bot --seconds 30");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["hero_alive"], true);
  EXPECT_GT(r["hero_x"].get<double>(), 150) << "most of the level behind it";
  EXPECT_EQ(r["errors"], 0);
}

TEST(Level9, TheBotFightsThroughToTheFinishAndUnlocksTheNextLevel) {
  auto r = runLevel("--bot --seconds 50");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["outcome"], "won");
  EXPECT_EQ(r["level_reached"], 10);
  EXPECT_GT(r["gold"].get<int>(), 0) << "coins on the way and from monsters";
  EXPECT_GT(r["bonus"].get<int>(), 0) << "monsters defeated";
  EXPECT_EQ(r["errors"], 0);
}

TEST(Level9, OnlineTheWonLevelReachesTheLeaderboardAndTheCloudSave) {
  auto r = runLevel("--online --bot --seconds 120");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["outcome"], "won");
  // A null score would equal a null leaderboard_best, so the next check needs a number here.
  ASSERT_TRUE(r["score"].is_number());
  EXPECT_EQ(r["leaderboard_best"], r["score"]);
  EXPECT_EQ(r["cloud_level_reached"], 10) << "the save after the count holds the unlocked level";
  EXPECT_EQ(r["errors"], 0);

  auto offline = Velbrin::testing::runVelbrin("--level 9 --bot --seconds 5", "e2e_offline");
  ASSERT_TRUE(offline.is_object());
  EXPECT_TRUE(offline["leaderboard_best"].is_null()) << "not signed in";
  EXPECT_TRUE(offline["cloud_level_reached"].is_null()) << "no cloud record";
  EXPECT_EQ(offline["diamonds"], 0);
}

TEST(Level9, TheSameSeedAndInputRepeatTheWholeReport) {
  // Each run in a fresh data folder of its own: nothing carries over from one to the other.
  auto a = runLevel("--bot --seconds 12 --seed 7");
  auto b = runLevel("--bot --seconds 12 --seed 7");
  ASSERT_TRUE(a.is_object());
  EXPECT_EQ(a, b);
}

TEST(Level9, ABotRunRecordedAndReplayedWithoutTheBotGivesTheSameReport) {
  // The process id keeps tests running side by side off each other's file.
  const std::string file = ::testing::TempDir() + "velbrin_bot_" + std::to_string(::getpid()) + ".input";
  auto played = runLevel("--bot --seconds 20 --seed 3 --record " + file);
  auto replayed = runLevel("--seconds 20 --seed 3 --input " + file);
  // Removed ahead of the assertions, since a failing ASSERT leaves the test at once.
  std::remove(file.c_str());
  ASSERT_TRUE(played.is_object());
  // Two runs in which the hero barely moved could match without showing that the input was
  // replayed.
  EXPECT_GT(played["hero_x"].get<double>(), 30) << "the bot got somewhere";
  EXPECT_EQ(replayed, played);
}

}  // namespace
