/*
 * Checks that a window's size and full-screen state survive a save and a load, and that bad files,
 * failed saves and oversized windows are dealt with. Some tests work on the placement value and
 * its JSON file alone, others open a real window and ask it for its placement. The log is part of
 * what is tested: a rejected file or a failed save must leave one line that names the path. Files
 * live in a temporary folder made before a test and removed after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/platform/window.hpp"
#include "engine/platform/window_placement.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

class WindowPlacementTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir = fs::path(::testing::TempDir()) / ("velbrin_window_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string file() const { return (dir / "window.json").string(); }
  // The stream is a temporary, so the text is flushed and the file closed before the next
  // statement loads it.
  void write(const std::string& text) { std::ofstream(file()) << text; }
  fs::path dir;
};

TEST_F(WindowPlacementTest, SizeAndFullScreenComeBackAsSaved) {
  EXPECT_FALSE(WindowPlacement::load(file())) << "no file yet: the default window";
  EXPECT_TRUE((WindowPlacement{1500, 900, true}.save(file())));
  auto p = WindowPlacement::load(file());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 1500);
  EXPECT_EQ(p->height, 900);
  EXPECT_TRUE(p->fullscreen);
  // This also covers the first load: having no file is not an error, unlike a malformed one.
  EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(WindowPlacementTest, AMalformedFileIsNamedAndTheDefaultWindowUsed) {
  // In turn: broken JSON, a list in place of an object, no full-screen entry, a width that is too
  // small, and a height that is not a number.
  for (const char* text : {"{", "[]", R"({"width": 1500, "height": 900})", R"({"width": 10, "height": 900, "fullscreen": false})",
                           R"({"width": 1500, "height": "big", "fullscreen": false})"}) {
    Log::clear();
    write(text);
    EXPECT_FALSE(WindowPlacement::load(file())) << text;
    ASSERT_EQ(Log::lines().size(), 1u) << text;
    EXPECT_NE(Log::lines()[0].text.find(file()), std::string::npos);
  }
}

TEST_F(WindowPlacementTest, AFailedSaveIsNamedAndLeavesNothingBehind) {
  // The parent of this path is a regular file, so nothing can be created there, whatever rights
  // the test runs with.
  const std::string target = (dir / "window.json" / "window.json").string();  // below a file
  write("{}");
  EXPECT_FALSE((WindowPlacement{1500, 900, false}.save(target)));
  ASSERT_EQ(Log::lines().size(), 1u);
  EXPECT_NE(Log::lines()[0].text.find(target), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no half-written copy";
}

// SDL's dummy video driver gives a real window without a display.
TEST_F(WindowPlacementTest, TheWindowReportsItsSizeAndFullScreenState) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Window w;
  WindowSettings s;
  s.width = 1000;
  s.height = 600;
  if (!w.open(s)) GTEST_SKIP() << "no dummy video driver";
  auto p = w.placement();
  EXPECT_EQ(p.width, 1000);
  EXPECT_EQ(p.height, 600);
  EXPECT_FALSE(p.fullscreen);
  w.toggleFullscreen();
  p = w.placement();
  EXPECT_TRUE(p.fullscreen);
  EXPECT_EQ(p.width, 1000) << "the size to come back to";
  unsetenv("SDL_VIDEODRIVER");
}

// A size saved from a larger screen (or written by hand) once opened a window of 1.2 GB at four
// frames a second at every start.
TEST_F(WindowPlacementTest, ARestoredWindowIsBroughtWithinTheDisplays) {
  struct Case {
    WindowPlacement saved;
    int displayW, displayH;
    int width, height;
  };
  // A side too long for the display is cut to it, 1500 × 900 becoming 1280 × 720 on the smaller
  // one, and a size that fits stays. The lower limit of 320 × 180 wins even over a 200 × 100
  // display.
  for (const Case& c : {Case{{16384, 16384, false}, 1920, 1080, 1920, 1080}, Case{{1500, 900, true}, 1280, 720, 1280, 720},
                        Case{{1000, 600, false}, 1920, 1080, 1000, 600}, Case{{1000, 600, false}, 200, 100, 320, 180}}) {
    const WindowPlacement p = c.saved.within(c.displayW, c.displayH);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.fullscreen, c.saved.fullscreen);
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    Window w;
    WindowSettings s;
    // The limit is applied by the window itself on opening: nothing here calls within(), yet the
    // reported size must fit the display.
    s.width = s.height = WindowPlacement::kMaxSide;
    if (!w.open(s)) GTEST_SKIP() << "no dummy video driver";
    // The display can be asked for its bounds only while SDL's video is running, hence after the
    // open.
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    EXPECT_LE(w.placement().width, display.w);
    EXPECT_LE(w.placement().height, display.h);
    ASSERT_TRUE(w.placement().save(file()));
  }
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_LT(WindowPlacement::load(file())->width, WindowPlacement::kMaxSide) << "the clamped size is what is kept";
}

}  // namespace
}  // namespace engine
