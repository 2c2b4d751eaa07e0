/*
 * Checks the screens shown between scenes and at start-up: the loading bar and its text cycle, the
 * retry and recovery panels, and the cloud-data screen. The loading controller starts from a
 * hidden object and runs once PindahScene is called, whereas the start-up screen is active from
 * creation and needs only frames. Bars advance by a fixed amount per frame and the text by real
 * time, so some tests count frames and one reads the real clock. Connection and sign-in state are
 * switched in mid-test to hold a bar or to release it.
 */
#include <numeric>

#include "engine/core/log.hpp"
#include "game/progress/loading/loading_cloud_data_controller.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "game/progress/online/reload_game.hpp"
#include "game/progress/online/retry_panels.hpp"
#include "tests/game/front_door_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;

// Authored hidden, as in the scenes: the controller runs once PindahScene shows it.
LoadingController* makeLoadingScreen(engine::Engine& e) {
  engine::Object* screen = e.createObject("CanvasLoading");
  screen->setActive(false);
  auto* loader = screen->addComponent<LoadingController>();
  // The loader sits on the very object it shows, so making the canvas active is also what lets the
  // controller run.
  loader->CanvasLoading = screen;
  return loader;
}

// Fine frames of 0.005 s keep the rounding of each wait small beside the waits themselves, so that
// single steps can be timed.
TEST_F(FrontDoorTest, TextCycleRunsItsThirtySixStepsInRealTimeWhileTheClockIsStopped) {
  const float total = std::accumulate(kLoadingTextCycle.begin(), kLoadingTextCycle.end(), 0.0f,
                                      [](float sum, const LoadingTextStep& s) { return sum + s.wait; });
  EXPECT_NEAR(total, 19.375f, 1e-4f);

  startManagers();
  setLanguage(1);
  LoadingController* loader = makeLoadingScreen(eng());
  loader->LoadingText = makeText("Label");
  loader->PindahScene("Menu");
  EXPECT_TRUE(loader->CanvasLoading->activeSelf());

  // Record every label change with the real time it happened at.
  std::vector<std::pair<std::string, double>> seen;
  // Two cycles of 19.375 s and half a second to spare make 39.25 s, about 7850 frames. The limit
  // is an absolute clock reading, so the spare time also has to cover whatever passed before the
  // loader started.
  while (eng().time().realTime < 2 * 19.375 + 0.5) {
    frames(1, 0.005f);
    EXPECT_EQ(eng().time().timeScale, 0.0f);
    const std::string& now = loader->LoadingText->text;
    if (seen.empty() || seen.back().first != now) seen.emplace_back(now, eng().time().realTime);
  }
  std::vector<std::string> expected;
  for (int cycle = 0; cycle < 2; ++cycle)
    for (const LoadingTextStep& s : kLoadingTextCycle) expected.push_back("MEMUAT" + std::string(s.dots, '.'));
  // Neighbouring steps with the same text merge only across cycles (3 dots then 0 dots never do).
  std::vector<std::string> texts;
  for (const auto& [text, at] : seen) texts.push_back(text);
  // Must stop the test on a shortfall, because the next line reads 72 entries (two cycles of 36)
  // from the start of the list.
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 72), expected);
  // Each of the 37 waits ends in the first frame after its time.
  EXPECT_NEAR(seen[36].second - seen[0].second, 19.375, 37 * 0.005) << "one cycle, plus its one-frame start";
  // Entry 2 is the third label of the cycle, and it lasts until entry 3 replaces it. The tolerance
  // of 0.02 s is four frames.
  EXPECT_NEAR(seen[3].second - seen[2].second, 0.75, 0.02) << "step 3 holds 0.75 s";
}

// A bar that needs 500 frames from empty to full gains 1 / 500 = 0.002 a frame.
TEST_F(FrontDoorTest, BarFillsInFiveHundredFramesThenLoadsTheScene) {
  startManagers();
  setLanguage(2);
  LoadingController* loader = makeLoadingScreen(eng());
  loader->progressBar = makeBar();
  loader->LoadingText = makeText("Label");
  frames(1);
  loader->PindahScene("Map2");
  EXPECT_EQ(framesUntilLoad(600), 500);
  // Read before the further frame that makes Map2 active, so the loader must have restarted the
  // clock by the time it asks for the scene.
  EXPECT_EQ(eng().time().timeScale, 1.0f);
  EXPECT_EQ(loader->LoadingText->text, "authored") << "language 2 leaves the label alone";
  frames(1);
  EXPECT_EQ(eng().scenes().activeScene().name, "Map2");
}

TEST_F(FrontDoorTest, SignedInWithASaveRetryPanelTheBarWaitsForTheConnection) {
  startManagers();
  services.signInNow();
  engine::Canvas* retryCanvas = makeCanvas("RetrySaveCanvas", true);
  engine::Object* inside = eng().createObject("Panel", &retryCanvas->object());
  auto* retry = inside->addComponent<RetrySaveData>();
  // The field holds the inner panel, while the checks below look at the Canvas component on its
  // parent.
  retry->canvas = inside;
  LoadingController* loader = makeLoadingScreen(eng());
  loader->progressBar = makeBar();
  frames(1);
  ASSERT_EQ(RetrySaveData::i.get(), retry);
  // The canvas was created enabled, so hiding it is the work of the first frame.
  EXPECT_FALSE(retryCanvas->enabled());

  loader->PindahScene("Home");
  frames(30);
  EXPECT_EQ(loader->progressBar->value(), 0.0f) << "offline: the bar stays still";
  EXPECT_TRUE(retryCanvas->enabled()) << "the probe shows the retry panel";

  web.online = true;
  retry->RetrySave();
  frames(6);
  // pindah is static, so it belongs to all loaders at once; it is true here once the retry has
  // succeeded.
  EXPECT_TRUE(LoadingController::pindah);
  EXPECT_FALSE(retryCanvas->enabled());
  EXPECT_GT(loader->progressBar->value(), 0.0f) << "a successful retry lets the bar go on";
  // The probe and the retry both ran, yet one report is counted: the offline attempt leaves none
  // behind.
  EXPECT_EQ(services.reports.size(), 1u);
}

TEST_F(FrontDoorTest, RecoveryPanelsFollowFirstLoadDataOnlyWhileSignedIn) {
  startManagers();
  // Builds a fresh pair of hidden panels and a ReloadGame, then tells which panel the component
  // opened. It reads its own pointers and not names, so panels left over from an earlier call do
  // not affect the result.
  auto showsAfterAFrame = [&](const char* expect) {
    engine::Object* restart = eng().createObject("panel_restart");
    engine::Object* shop = eng().createObject("panel_gotoShop");
    restart->setActive(false);
    shop->setActive(false);
    auto* reload = eng().createObject("ReloadGame")->addComponent<ReloadGame>();
    reload->panel_restart = restart;
    reload->panel_gotoShop = shop;
    frames(2);
    const std::string shown = restart->activeSelf() ? (shop->activeSelf() ? "both" : "restart")
                                                    : (shop->activeSelf() ? "shop" : "none");
    EXPECT_EQ(shown, expect) << "FIRST_LOAD_DATA " << engine::settings(eng()).getInt("FIRST_LOAD_DATA", -1);
    return reload;
  };
  // The setting drives the whole sequence: a missing key opens the restart panel, Restart stores
  // 2, which opens the shop panel, and GotoShop stores 3, which opens neither.
  ASSERT_FALSE(engine::settings(eng()).hasKey("FIRST_LOAD_DATA"));
  showsAfterAFrame("none");  // signed out

  services.signInNow();
  ReloadGame* first = showsAfterAFrame("restart");
  first->Restart();
  EXPECT_EQ(engine::settings(eng()).getInt("FIRST_LOAD_DATA"), 2);
  // The load is only requested here; the scene changes in the next frame, so the setting is
  // already stored by then.
  EXPECT_TRUE(eng().scenes().hasPendingLoad());
  frames(1);
  EXPECT_EQ(eng().scenes().activeScene().buildIndex, 0);

  ReloadGame* second = showsAfterAFrame("shop");
  second->GotoShop();
  EXPECT_EQ(engine::settings(eng()).getInt("FIRST_LOAD_DATA"), 3);
  frames(1);
  EXPECT_EQ(eng().scenes().activeScene().name, "Shop");
  showsAfterAFrame("none");
}

// Both panels start disabled, so one found enabled was opened by the screen. The object is never
// hidden, so the screen needs no call to begin.
class StartUpScreenTest : public FrontDoorTest {
 protected:
  LoadingCloudDataController* makeScreen() {
    auto* screen = eng().createObject("LoadingCloudData")->addComponent<LoadingCloudDataController>();
    screen->progressBar = makeBar();
    screen->LoadingText = makeText("Label");
    screen->Panel_Error = makeCanvas("Panel_Error", false);
    screen->Panel_Not_Auth = makeCanvas("Panel_Not_Auth", false);
    return screen;
  }
};

TEST_F(StartUpScreenTest, OfflineShowsOnlyTheErrorPanelAndHoldsTheBar) {
  startManagers();
  LoadingCloudDataController* screen = makeScreen();
  frames(120);
  EXPECT_TRUE(screen->Panel_Error->enabled());
  EXPECT_FALSE(screen->Panel_Not_Auth->enabled());
  EXPECT_EQ(screen->progressBar->value(), 0.0f);
  EXPECT_EQ(screen->LoadingText->text, "authored");
  screen->Reload();
  frames(1);
  EXPECT_EQ(eng().scenes().activeScene().buildIndex, 0);
}

TEST_F(StartUpScreenTest, SignedOutWaitsOnTheSignInPanelUntilASignInSucceeds) {
  web.online = true;
  // Set before the managers start, so that a sign-in attempted during start-up fails too.
  services.signInSucceeds = false;
  startManagers();
  LoadingCloudDataController* screen = makeScreen();
  frames(60);
  EXPECT_FALSE(screen->Panel_Error->enabled());
  EXPECT_TRUE(screen->Panel_Not_Auth->enabled());
  EXPECT_EQ(screen->progressBar->value(), 0.0f);

  services.signInSucceeds = true;
  screen->login();
  frames(10);
  EXPECT_TRUE(Log::contains("login done"));
  EXPECT_FALSE(screen->Panel_Not_Auth->enabled());
  EXPECT_GT(screen->progressBar->value(), 0.0f);
  // rfind from position 0 tests for a prefix. The dots after the words change with time, so the
  // full text is not fixed.
  EXPECT_EQ(screen->LoadingText->text.rfind("LOADING DATA", 0), 0u) << screen->LoadingText->text;
  EXPECT_GE(services.opens, 1) << "the sign-in loads the cloud record";
}

TEST_F(StartUpScreenTest, SignedInOpensHomeAfterAThousandFramesWithTheRecordAskedAtOnce) {
  web.online = true;
  services.signInNow();
  startManagers();
  setLanguage(2);
  LoadingCloudDataController* screen = makeScreen();
  while (screen->progressBar->value() == 0 && eng().time().frameCount < 10) frames(1);
  // The loop above stops at the first frame in which the bar has moved, and that frame was one of
  // the thousand: 1 + 999 = 1000, a gain of 0.001 each.
  EXPECT_EQ(framesUntilLoad(1100), 999) << "1000 frames from the first step";
  EXPECT_GE(services.opens, 1);
  EXPECT_EQ(services.authenticateCalls, 0) << "already signed in: no new sign-in";
  EXPECT_EQ(screen->LoadingText->text, "authored");
  EXPECT_FALSE(screen->Panel_Not_Auth->enabled());
  EXPECT_EQ(eng().time().timeScale, 1.0f);
}

}  // namespace
}  // namespace Velbrin::testing
