/*
 * Plays the first level to its finish from a stored run, taps what the win panel offers, and
 * compares the scene, the stored gold and the posted score with what each choice should leave
 * behind. Most tests begin with winTheFirstLevel, which waits for the Next button and leaves the
 * expected gold in total. Scene changes and adverts take many frames, so the tests tap and then
 * wait for a condition with an upper limit. The last test sets up its own start, because the
 * connection has to drop between signing in and finishing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/net/scripted_web_requests.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/ui/text.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// The win panel of Map1_Level1 as a player meets it: the level won by its shipped winning run,
// then each of the panel's buttons tapped.
namespace Velbrin::testing {
namespace {

constexpr const char* kPanel = "Level/CanvasWin/Panel/";

class WinPanelTest : public AsPlayedTest {
 protected:
  // Wins level 1 and waits for the end of the count, when the panel's buttons show.
  void winTheFirstLevel(bool online = false) {
    start(9, online);
    play(proofRun("Map1_Level1"));
    ASSERT_TRUE(FinishlineController::finished()) << "the shipped run reaches the finish line";
    // The wait gives up at its limit without failing, so the assert after it tells a finished
    // count from a timeout.
    idleUntil([&] { return shown(std::string(kPanel) + "ButtonNext"); }, 900);
    ASSERT_TRUE(shown(std::string(kPanel) + "ButtonNext")) << "the count ended";
    // Passed on through a member because the ASSERT macros need a function that returns void.
    total = FinishlineController::i->newTotal;
    ASSERT_GT(total, 0);
  }
  void tapOn(const std::string& button) { tapNow(kPanel + button); }
  // A missing object and one without a Text both give an empty string.
  std::string panelText(const char* name) {
    engine::Object* o = eng().findObject(std::string(kPanel) + name);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
  // The last text counts as the topmost one. Only the start is compared, because the rest of the
  // label changes while it is animated.
  bool loadingScreenOnTop() {
    const auto texts = textsOnScreen();
    return !texts.empty() && texts.back().starts_with("LOADING");
  }
  // The -1 default sets "never stored" apart from a stored 0, and cannot equal total, which is
  // above 0.
  int storedGold() { return store().getInt(PlayerPrefs_TAG::TAG_CURRENT_GOLD, -1); }
  int total = 0;
};

TEST_F(WinPanelTest, TheCountEndsWithAllFourButtonsAndTheRewardStored) {
  winTheFirstLevel();
  for (const char* b : {"ButtonNext", "ButtonRetry", "ButtonHome", "ButtonReward"})
    EXPECT_TRUE(shown(std::string(kPanel) + b)) << b;
  EXPECT_FALSE(shown(std::string(kPanel) + "Reward2X")) << "the claim waits for a watched advert";
  EXPECT_EQ(storedGold(), total);
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(WinPanelTest, NextGoesThroughTheLoadingScreenToTheSecondLevel) {
  winTheFirstLevel();
  tapOn("ButtonNext");
  EXPECT_TRUE(loadingScreenOnTop()) << "the loading screen shows at once";
  const std::string first = textsOnScreen().back();
  idleUntil([&] { return textsOnScreen().back() != first; }, 30);
  EXPECT_NE(textsOnScreen().back(), first) << "its label is animated";
  // The wait may run to 240 but has to return 120 or less: a bar that takes 150 fails here, yet
  // still passes the scene check below.
  EXPECT_LE(idleUntil([&] { return sceneName() == "Map1_Level2"; }, 240), 120) << "about a second of bar";
  EXPECT_EQ(sceneName(), "Map1_Level2");
  EXPECT_EQ(eng().time().timeScale, 1);
}

TEST_F(WinPanelTest, WithKeysTheFocusStartsOnNext) {
  winTheFirstLevel();
  // Controls stay held until the next numbered line, so the empty frames 2 and 4 release Submit
  // and make frame 3 a second press.
  play("velbrin-input 1\n1 Submit\n2\n3 Submit\n4\nend 6\n");  // shows the focus, then presses
  idleUntil([&] { return sceneName() == "Map1_Level2"; }, 240);
  EXPECT_EQ(sceneName(), "Map1_Level2");
}

TEST_F(WinPanelTest, RetryPlaysTheSameLevelAgainFromItsStart) {
  winTheFirstLevel();
  tapOn("ButtonRetry");
  idle(2);
  // The name is the same before and after a retry, so the cleared finish flag and the gold of 0
  // are what show a fresh start.
  EXPECT_EQ(sceneName(), "Map1_Level1");
  ASSERT_TRUE(FinishlineController::i);
  EXPECT_FALSE(FinishlineController::finished());
  EXPECT_EQ(GameManager::Gold(), 0);
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_EQ(storedGold(), total) << "the won reward stays";
}

TEST_F(WinPanelTest, HomeGoesThroughTheLoadingScreen) {
  winTheFirstLevel();
  tapOn("ButtonHome");
  EXPECT_TRUE(loadingScreenOnTop());
  idleUntil([&] { return sceneName() == "Home"; }, 240);
  EXPECT_EQ(sceneName(), "Home");
  EXPECT_EQ(eng().time().timeScale, 1);
}

TEST_F(WinPanelTest, AWatchedAdvertDoublesTheShownResultAndTheClaimPaysTheTotalOnce) {
  winTheFirstLevel(true);
  const std::string gold = panelText("TextGold");
  tapOn("ButtonReward");
  idleUntil([&] { return shown(std::string(kPanel) + "Reward2X"); }, 60);
  ASSERT_TRUE(shown(std::string(kPanel) + "Reward2X")) << "the advert ran to its end";
  EXPECT_FALSE(shown(std::string(kPanel) + "ButtonReward"));
  // substr(1) drops the leading plus sign before the conversion: "+30" has to become "+60".
  EXPECT_EQ(panelText("TextGold"), "+" + std::to_string(2 * std::stoi(gold.substr(1))));
  EXPECT_EQ(panelText("TextTotal"), std::to_string(2 * total));
  EXPECT_EQ(storedGold(), total) << "nothing paid before the claim";

  tapOn("Reward2X/ButtonClaim");
  idle(5);
  // With a total of 40 the store holds 40 until the claim and 80 after it; a second payment would
  // make it 120.
  EXPECT_EQ(storedGold(), 2 * total);
  EXPECT_FALSE(shown(std::string(kPanel) + "Reward2X")) << "one claim per advert";
  auto* local = dynamic_cast<engine::LocalGameServices*>(eng().get<engine::GameServices>());
  ASSERT_TRUE(local);
  EXPECT_EQ(local->localPlayerScore(buildSettings(eng()).leaderboardId), ScoreManager::instance()->Score);
  EXPECT_TRUE(engine::Log::contains("Saving progress to the cloud... filename: QK_saveData"));
}

TEST_F(WinPanelTest, OfflineTheAdvertButtonOnlyTellsThereIsNoConnection) {
  winTheFirstLevel();
  tapOn("ButtonReward");
  idle(10);
  const auto texts = textsOnScreen();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "No connection") << "the notice is drawn over the panel";
  EXPECT_FALSE(shown(std::string(kPanel) + "Reward2X"));
  EXPECT_TRUE(shown(std::string(kPanel) + "ButtonReward"));
  EXPECT_EQ(storedGold(), total);
}

TEST_F(WinPanelTest, AnOfflineFinishHoldsTheWayHomeUntilARetrySavesTheScore) {
  start(9, true);  // signed in ...
  auto* web = dynamic_cast<engine::ScriptedWebRequests*>(eng().get<engine::WebRequests>());
  ASSERT_TRUE(web);
  // Switched off only after start, so the sign-in has already happened when the score is due.
  web->online = false;  // ... but the connection drops before the finish
  play(proofRun("Map1_Level1"));
  idleUntil([&] { return shown(std::string(kPanel) + "ButtonHome"); }, 900);
  idle(10);  // the connection check answers
  ASSERT_TRUE(engine::Log::contains("error not internet cannot submit score"));
  auto* local = dynamic_cast<engine::LocalGameServices*>(eng().get<engine::GameServices>());
  ASSERT_TRUE(local);
  const std::string board = buildSettings(eng()).leaderboardId;
  EXPECT_FALSE(local->localPlayerScore(board)) << "nothing reached the board";

  tapOn("ButtonHome");
  // As long as the Next test allows a whole loading bar, so still being in the level means the bar
  // is held, not slow.
  idle(120);
  EXPECT_EQ(sceneName(), "Map1_Level1") << "the bar waits for the connection";
  EXPECT_TRUE(shown("Level/CanvasRetrySave/Panel/ButtonRetry"));

  web->online = true;
  // This button is on another canvas, out of reach of tapOn, which puts kPanel in front of the
  // name.
  play("velbrin-input 1\n" + tap("Level/CanvasRetrySave/Panel/ButtonRetry", 1) + "end 3\n");
  // Home is not tapped again: the held loading has to go on by itself once the score is saved.
  idleUntil([&] { return sceneName() == "Home"; }, 240);
  EXPECT_EQ(sceneName(), "Home");
  EXPECT_EQ(local->localPlayerScore(board), ScoreManager::instance()->Score);
  EXPECT_TRUE(engine::Log::contains("Saving progress to the cloud... filename: QK_saveData"));
}

}  // namespace
}  // namespace Velbrin::testing
