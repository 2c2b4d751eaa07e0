#include <gtest/gtest.h>

#include "engine/platform/platform_subsystem.hpp"
#include "engine/render/render_subsystem.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// The window, its renderer and a UI in the engine's frame, as the game runs them. SDL's dummy
// video driver gives a real window without a display.
class WindowResizeTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(platform.open({.width = 320, .height = 180, .title = "resize"}));
    RendererSettings s;
    s.window = platform.window().handle();
    s.vsync = false;
    ASSERT_TRUE(render.open(s, VELBRIN_CONTENT_DIR));
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // First in, last out: the renderer goes before its window.
  PlatformSubsystem& platform = eng().add(std::make_unique<PlatformSubsystem>(eng()));
  RenderSubsystem& render = eng().add(std::make_unique<RenderSubsystem>(eng()));
  UiSystem& ui = eng().add(std::make_unique<UiSystem>(eng()));
};

TEST_F(WindowResizeTest, TheNextFrameIsDrawnAndLaidOutAtTheWindowsNewSize) {
  frames(1);
  EXPECT_EQ(render.renderer().width(), 320);
  SDL_SetWindowSize(platform.window().handle(), 640, 360);
  frames(1);
  EXPECT_EQ(render.renderer().width(), 640);
  EXPECT_EQ(render.renderer().height(), 360);
  EXPECT_EQ(ui.outputWidth(), 640);
  EXPECT_EQ(ui.outputHeight(), 360);
  const std::vector<Rgba> pixels = render.renderer().capture();
  ASSERT_EQ(pixels.size(), 640u * 360u);
  EXPECT_EQ(pixels.back().a, 255) << "the bottom right corner was drawn: the frame grew with the window";
  const WindowPlacement p = platform.window().placement();
  EXPECT_EQ(p.width, 640) << "the size the next run opens with";
  EXPECT_EQ(p.height, 360);
}

}  // namespace
}  // namespace engine
