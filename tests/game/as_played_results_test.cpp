#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/text.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/progress/level_results.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// A level's results as a player meets them: Map1_Level1 won by its shipped run shows its stars,
// time and coins on the win panel, pays the new stars, and the map screen's level button shows
// the stars after a restart, and from a copy of the data folder.
namespace Velbrin::testing {
namespace {

using P = PlayerPrefs_TAG;

class ResultsTest : public AsPlayedTest {
 protected:
  std::string textOf(const std::string& path) {
    engine::Object* o = eng().findObject(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
  void winTheFirstLevel() {
    start(9);
    play(proofRun("Map1_Level1", "normal"));
    ASSERT_TRUE(FinishlineController::finished());
    idleUntil([&] { return shown("Level/CanvasWin/Panel/ButtonNext"); }, 900);
  }
  int stored(const char* prefix) { return store().getInt(prefix + std::string("9"), -1); }
};

TEST_F(ResultsTest, AWinStoresAndShowsItsStarsTimeAndCoinsAndPaysEachNewStarOnce) {
  winTheFirstLevel();
  const int stars = stored(P::TAG_LEVEL_STARS_);
  ASSERT_GE(stars, 1) << "a win is worth a star";
  const int coins = stored(P::TAG_LEVEL_COINS_), total = stored(P::TAG_LEVEL_COINS_TOTAL_);
  EXPECT_GT(total, 0);
  EXPECT_GT(coins, 0);
  EXPECT_LE(coins, total);
  const float best = store().getFloat(std::string(P::TAG_LEVEL_BEST_TIME_) + "9", -1);
  EXPECT_GT(best, 10);
  EXPECT_LT(best, 60);

  const std::string line = textOf("Level/CanvasWin/Panel/TextResults");
  EXPECT_NE(line.find(LevelResults::starText(stars)), std::string::npos) << line;
  EXPECT_NE(line.find("TIME " + LevelResults::timeText(best)), std::string::npos) << line;
  EXPECT_NE(line.find("COINS " + std::to_string(coins) + "/" + std::to_string(total)), std::string::npos)
      << line;
  const int reward = stars * LevelResults::kGoldPerNewStar;
  EXPECT_NE(line.find("+" + std::to_string(reward) + " GOLD"), std::string::npos) << line;
  const int total_gold = FinishlineController::i->newTotal;
  EXPECT_EQ(store().getInt(P::TAG_CURRENT_GOLD, -1), total_gold + reward)
      << "the level's total and the stars' gold";

  // The same run again earns its gold, not its stars a second time.
  tapNow("Level/CanvasWin/Panel/ButtonRetry");
  idleUntil([&] { return sceneName() == "Map1_Level1"; }, 300);
  idle(2);
  const int goldBefore = store().getInt(P::TAG_CURRENT_GOLD, -1);
  play(proofRun("Map1_Level1", "normal"));
  idleUntil([&] { return shown("Level/CanvasWin/Panel/ButtonNext"); }, 900);
  EXPECT_EQ(store().getInt(P::TAG_CURRENT_GOLD, -1), goldBefore + FinishlineController::i->newTotal);
  EXPECT_EQ(stored(P::TAG_LEVEL_STARS_), stars);
  EXPECT_EQ(textOf("Level/CanvasWin/Panel/TextResults").find("GOLD"), std::string::npos)
      << "no new star, no star gold";
}

TEST_F(ResultsTest, TheMapScreenShowsAWonLevelsStarsAfterARestartAndFromACopiedDataFolder) {
  winTheFirstLevel();
  const int stars = stored(P::TAG_LEVEL_STARS_);
  ASSERT_GE(stars, 1);

  start(5);  // a new start of the game, at the map screen
  idle(2);
  EXPECT_EQ(textOf("Canvas/buttonlvl1/Stars"), LevelResults::starText(stars));
  EXPECT_EQ(textOf("Canvas/buttonlvl2/Stars"), "") << "a level not won shows no stars";

  // The player's data folder copied elsewhere holds the results too.
  session.reset();
  const std::filesystem::path copy = dataDir.string() + "_copy";
  std::filesystem::remove_all(copy);
  std::filesystem::copy(dataDir, copy, std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(dataDir);
  std::filesystem::rename(copy, dataDir);
  start(5);
  idle(2);
  EXPECT_EQ(textOf("Canvas/buttonlvl1/Stars"), LevelResults::starText(stars));
}

}  // namespace
}  // namespace Velbrin::testing
