#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/checkpoint_run.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/setting_coin.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/score_manager.hpp"
#include "tests/game/as_played_fixture.hpp"

// Map3_Level2's checkpoint flag (past its gate) as a player meets it: the shipped winning run up
// to the flag, then back the way he came into the pit before the gate; the failed panel offers
// CONTINUE beside RETRY.
namespace Velbrin::testing {
namespace {

constexpr int kLevel = 30;  // Map3_Level2
constexpr const char* kPanel = "Level/CanvasFailed/Panel/";

class CheckpointTest : public AsPlayedTest {
 protected:
  // Plays `recording` until `done` holds after a frame, at most `limit` frames; answers whether it held.
  bool playUntil(const std::string& recording, const std::function<bool()>& done, int limit) {
    EXPECT_TRUE(replay.parse(recording, "as played"));
    session->input().setReplay(&replay);
    for (int n = 0; n < limit; ++n) {
      session->engine().runFrame(1.0f / 60);
      if (done()) return true;
    }
    return false;
  }
  bool flagReached() { return CheckpointRun::atFlag().scene == kLevel; }
  bool failedPanelUp() { return shown("Level/CanvasFailed/Panel"); }
  static std::string held(const std::string& keys, int frames) {
    return "velbrin-input 1\n1 " + keys + "\nend " + std::to_string(frames) + "\n";
  }

  // The winning run to the flag, then back left: a jump over the cave's mouth, and a stop on the
  // falling pads of the pit before the gate, which fall with him: a death past the flag.
  void dieBehindTheFlag() {
    start(kLevel);
    ASSERT_TRUE(playUntil(
        proofRun("Map3_Level2", "normal"), [&] { return flagReached(); }, 6000))
        << "the shipped run passes the flag";
    for (int n = 0; n < 1800 && !failedPanelUp(); ++n) {
      const PlayerController* hero = PlayerController::i.get();
      const float x = hero ? hero->object().position().x : 0;
      std::string keys = x > 59.5f ? "Horizontal=-1" : "";
      if (x > 71 && x < 75 && n % 2 == 0) keys += " Jump";
      play("velbrin-input 1\n1 " + keys + "\nend 1\n");
    }
    ASSERT_TRUE(failedPanelUp()) << "the hero fell into the pit";
    idle(2);
    // The flag's values, with the score of kills still counting up as he passed it.
    atFlag = CheckpointRun::atFlag();
  }

  CheckpointRun::AtFlag atFlag;
};

TEST_F(CheckpointTest, ContinueResumesAtTheFlagWithItsValuesAndTheLevelIsWonFromThere) {
  dieBehindTheFlag();
  EXPECT_TRUE(shown(std::string(kPanel) + "ButtonContinue"));
  EXPECT_TRUE(shown(std::string(kPanel) + "ButtonRetry"));
  EXPECT_GT(atFlag.health, 0);

  tapNow(std::string(kPanel) + "ButtonContinue", 5);
  ASSERT_EQ(sceneName(), "Map3_Level2");
  idle(30);
  PlayerController* hero = PlayerController::i.get();
  ASSERT_NE(hero, nullptr);
  EXPECT_NEAR(hero->object().position().x, atFlag.flag.x, 1.0) << "the hero comes back at the flag";
  EXPECT_EQ(hero->healthPoint, atFlag.health);
  EXPECT_EQ(GameManager::Gold(), atFlag.gold);
  EXPECT_EQ(GameManager::Bonus(), atFlag.bonus);
  EXPECT_EQ(ScoreManager::instance()->Score, atFlag.score) << "dying earns no score";
  EXPECT_NEAR(GameManager::i->TimeLimit, atFlag.timeLeft, 1.0) << "the clock goes on from the flag";
  EXPECT_FALSE(failedPanelUp());
  // What he passed stays behind him: no monster or coin behind the flag pays a second time.
  for (EnemyAI* foe : eng().findObjectsOfType<EnemyAI>())
    EXPECT_GE(foe->object().position().x, atFlag.flag.x);
  for (SettingCoin* coin : eng().findObjectsOfType<SettingCoin>())
    EXPECT_GE(coin->object().position().x, atFlag.flag.x);

  // The way on from the flag: the rest, two blades and the finish.
  ASSERT_TRUE(playUntil(
      held("Horizontal=1", 1800), [] { return FinishlineController::finished(); }, 1800))
      << "the level is won from the flag";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(CheckpointTest, RetryStillRestartsTheLevelFromTheDropInAndForgetsTheFlag) {
  dieBehindTheFlag();
  tapNow(std::string(kPanel) + "ButtonRetry", 5);
  ASSERT_EQ(sceneName(), "Map3_Level2");
  idle(30);
  ASSERT_NE(PlayerController::i.get(), nullptr);
  EXPECT_LT(PlayerController::i->object().position().x, 0) << "back at the drop-in";
  EXPECT_EQ(GameManager::Gold(), 0);
  EXPECT_EQ(CheckpointRun::atFlag().scene, -1) << "a retried run has no flag until it reaches one";
  EXPECT_NEAR(GameManager::i->TimeLimit, 300, 1.0);
}

TEST_F(CheckpointTest, ALevelFailedBeforeAnyFlagOffersNoContinue) {
  start(kLevel);
  // The winning run onto the falling pads before the gate, then standing still on them.
  auto overThePit = [] { return PlayerController::i && PlayerController::i->object().position().x > 55; };
  ASSERT_TRUE(playUntil(proofRun("Map3_Level2", "normal"), overThePit, 6000));
  ASSERT_TRUE(playUntil(
      held("", 600), [&] { return failedPanelUp(); }, 600))
      << "the pads fell with the hero";
  idle(2);
  EXPECT_FALSE(flagReached());
  EXPECT_FALSE(shown(std::string(kPanel) + "ButtonContinue"));
  EXPECT_TRUE(shown(std::string(kPanel) + "ButtonRetry"));
  EXPECT_TRUE(shown(std::string(kPanel) + "ButtonHome"));
}

}  // namespace
}  // namespace Velbrin::testing
