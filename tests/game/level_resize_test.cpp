/*
 * Runs a whole session with a window instead of the bare engine, because the subject is how a
 * change of window size reaches the camera and the backdrop. SetUp prepares the environment, a
 * private data directory and the session, then loads a scene; the test resizes the window, lets
 * frames pass and measures in world units. TearDown undoes this in the reverse sense, closing the
 * session before its files are deleted.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/device/device.hpp"
#include "game/level/level_camera.hpp"
#include "game/level/texture_scrolling.hpp"
#include "app/session.hpp"

// A level in a real window (SDL's dummy video driver) that the player resizes: the view keeps to
// the level's walls and the backdrop still covers it.
namespace Velbrin::testing {
namespace {

class LevelResize : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its drivers when it is initialised, so both variables must be set before the
    // session is created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id in the name keeps test processes running side by side out of each other's
    // settings.
    dataDir = std::filesystem::path(::testing::TempDir()) / ("velbrin_resize_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Log::clear();
    engine::Log::setEcho(false);
    engine::Random::seed(1);
    engine::Device::setDataDirectory(dataDir.string());
    SessionSettings s;
    s.contentDir = VELBRIN_CONTENT_DIR;
    // The test needs the platform's window to resize, so the session may not run headless.
    s.headless = false;
    s.storePath = (dataDir / "settings.db").string();
    s.window.width = 1280;
    s.window.height = 720;
    session = std::make_unique<Session>(s);
    ASSERT_TRUE(session->ok());
    ASSERT_NE(session->platform(), nullptr);
    ASSERT_TRUE(session->engine().scenes().loadScene(9));
  }
  void TearDown() override {
    // The session's settings database lies in dataDir, so the session goes first.
    session.reset();
    engine::Log::setEcho(true);
    std::filesystem::remove_all(dataDir);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session->engine().runFrame(1.0f / 60);
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(session->platform()->window().handle(), w, h);
    // Gives the engine a few frames to take in the new size and move the camera.
    frames(3);
  }
  // The view's left edge against the level's left wall, in world units.
  float viewLeftPastTheWall() {
    engine::Camera* cam = engine::Camera::main();
    // Positive when the view shows space beyond the wall. With the wall at 0, the camera at 5 and
    // a half width of 6.4, the view starts at -1.4 and the result is 1.4.
    return LevelCamera::i->_levelBounds.xMin() - (cam->object().position().x - cam->halfExtents().x);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<Session> session;
};

TEST_F(LevelResize, TheViewKeepsToTheWallsAndTheBackdropCoversItAfterAResize) {
  frames(240);  // the hero has dropped in, near the left wall
  ASSERT_TRUE(LevelCamera::i);
  EXPECT_LE(viewLeftPastTheWall(), 0.01f);
  // A very wide view (3.2 to 1), one taller than wide, then the starting size again, so that both
  // growing and shrinking are covered.
  for (auto [w, h] : {std::pair{1280, 400}, std::pair{600, 720}, std::pair{1280, 720}}) {
    resize(w, h);
    EXPECT_FLOAT_EQ(engine::Camera::screenSize().x, static_cast<float>(w));
    EXPECT_LE(viewLeftPastTheWall(), 0.01f) << w << " x " << h << ": nothing shown past the left wall";
    const auto backdrop = session->engine().findObjectsOfType<BackGroundController>();
    ASSERT_FALSE(backdrop.empty());
    // The art's width after scaling, to be compared with the full view width, which is twice the
    // half extent.
    const float covered = backdrop[0]->artWidth * backdrop[0]->object().localScale().x;
    EXPECT_GE(covered + 0.01f, 2 * engine::Camera::main()->halfExtents().x) << w << " x " << h;
  }
}

}  // namespace
}  // namespace Velbrin::testing
