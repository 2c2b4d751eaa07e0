#include "engine/audio/null_audio_backend.hpp"
#include "engine/core/layers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/screen_fog.hpp"
#include "game/hazards/traps.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/shuriken_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// What the shipped scenes and levels show and play, driven by recorded input.
namespace Velbrin::testing {
namespace {

TEST_F(AsPlayedTest, TheFogShowsInPlayAndClearsBehindThePausePanel) {
  for (int level : {19, 29, 39}) {  // the first level of maps 2 to 4, whose worlds have fog
    SCOPED_TRACE(level);
    start(level);
    idle(240);
    std::vector<engine::ScreenFog*> fogs = eng().findObjectsOfType<engine::ScreenFog>();
    ASSERT_FALSE(fogs.empty());
    EXPECT_TRUE(fogs[0]->enabled()) << "fog while playing";
    play("velbrin-input 1\n" + tap("Level/CanvasGame/ButtonPause", 2) + "end 10\n");
    ASSERT_TRUE(shown("Level/CanvasPause/Panel"));
    EXPECT_FALSE(fogs[0]->enabled()) << "no fog behind the pause panel";
    play("velbrin-input 1\n" + tap("Level/CanvasPause/Panel/ButtonResume", 2) + "end 10\n");
    EXPECT_TRUE(fogs[0]->enabled());
  }
}

}  // namespace
}  // namespace Velbrin::testing

namespace Velbrin::testing {
namespace {
// The swinging axes once stood on the default layer, and shurikens flew through them.
TEST_F(AsPlayedTest, AShurikenThrownAtASwingingAxeBreaksOnIt) {
  start(16);  // map 1, level 8 has an axe at x 70.5
  idle(240);
  std::vector<swingAxe*> axes = eng().findObjectsOfType<swingAxe>();
  ASSERT_FALSE(axes.empty());
  EXPECT_EQ(axes[0]->object().layer(), engine::Layers::index("Axe"));
  const float axeX = axes[0]->object().position().x;
  for (int attempt = 0; attempt < 3; ++attempt) {  // whatever the swing, the blade or its chain
    SCOPED_TRACE(attempt);
    PlayerController::i->object().setPosition({axeX - 6, 0.1f});
    GameManager::setPeluru(10);
    idle(20);
    float furthest = -1e9f;
    play("velbrin-input 1\n1 Jump\n2\n14 kunai\n15\nend 16\n");
    for (int f = 0; f < 90; ++f) {
      idle(1);
      for (ShurikenController* s : eng().findObjectsOfType<ShurikenController>())
        furthest = std::max(furthest, s->object().position().x);
    }
    EXPECT_EQ(GameManager::Peluru(), 9) << "one thrown";
    EXPECT_GT(furthest, axeX - 5) << "it flew";
    EXPECT_LT(furthest, axeX + 2) << "it broke on the axe";
    idle(100);
  }
}

// Voices the game started on the null backend with `clip`, playing now or not.
int voices(Session& session, const std::string& clip, bool playingOnly) {
  const auto* backend = dynamic_cast<const engine::NullAudioBackend*>(session.engine().get<engine::AudioBackend>());
  EXPECT_NE(backend, nullptr) << "headless runs play on the null backend";
  int n = 0;
  if (backend)
    for (const auto& p : backend->plays()) n += p.clip == clip && (!playingOnly || !p.stopped);
  return n;
}

TEST_F(AsPlayedTest, TheChestsSuccessSoundPlaysOnHome) {
  start(1, true);
  store().setInt(PlayerPrefs_TAG::TAG_FIRST_LOAD_DATA, 3);
  idleUntil([&] { return sceneName() == "Home"; }, 900);
  ASSERT_EQ(sceneName(), "Home");
  idle(2);
  const int before = voices(*session, "ui_success", false);
  tapNow("Canvas/Chest", 10);
  ASSERT_TRUE(shown("CanvasChest/PanelDiamond")) << "the advert opened the chest";
  EXPECT_EQ(voices(*session, "ui_success", false), before + 1);
}

TEST_F(AsPlayedTest, HomeHasItsMenuMusicWhetherTheGameStartedThereOrAtTheSplash) {
  start(2);
  idle(10);
  EXPECT_EQ(voices(*session, "menu_music", true), 1) << "started at Home";
  start(0, true);
  idleUntil([&] { return sceneName() == "Home"; }, 1200);
  ASSERT_EQ(sceneName(), "Home");
  idle(10);
  EXPECT_EQ(voices(*session, "menu_music", true), 1) << "one tune, not two";
}

}  // namespace
}  // namespace Velbrin::testing

namespace Velbrin::testing {
namespace {

// On this device the services have no board screen of their own: PLAY GAMES once only logged so.
TEST_F(AsPlayedTest, PlayGamesOpensTheGamesOwnLeaderboardScreen) {
  start(1, true);
  store().setInt(PlayerPrefs_TAG::TAG_FIRST_LOAD_DATA, 3);
  idleUntil([&] { return sceneName() == "Home"; }, 900);
  ASSERT_EQ(sceneName(), "Home");
  idle(2);
  auto* board = eng().findObject("CanvasHighScore")->getComponent<engine::Canvas>();
  ASSERT_FALSE(board->enabled());
  tapNow("Canvas/ButtonPlayGamesBoard", 10);
  EXPECT_TRUE(board->enabled()) << "the board table opened";
  EXPECT_FALSE(engine::Log::contains("game services: the leaderboard screen is not available on this device"));
}

}  // namespace
}  // namespace Velbrin::testing
