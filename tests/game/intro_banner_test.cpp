#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/game/as_played_fixture.hpp"

// The level's intro banner ("MAP 1 - LEVEL 1") is still up when the play display comes back.
namespace Velbrin::testing {
namespace {

bool bannerIn(const std::vector<std::string>& texts, const std::string& title) {
  return std::find(texts.begin(), texts.end(), title) != texts.end();
}

// A player can pause under it: the pause panel must not have it sticking out on both sides.
TEST_F(AsPlayedTest, TheIntroBannerHidesWhilePausedAndStaysGoneOnceItsTimeIsUp) {
  start(9);
  auto bannerShown = [&] { return bannerIn(textsOnScreen(), "MAP 1 - LEVEL 1"); };
  idle(1);
  engine::Object* game = eng().findObject("Level/CanvasGame");
  ASSERT_NE(game, nullptr);
  engine::Canvas* play_display = game->getComponent<engine::Canvas>();
  idleUntil([&] { return play_display->enabled(); }, 400);
  ASSERT_TRUE(bannerShown()) << "the banner is gone before the play display is back";

  play("velbrin-input 1\n1 Pause\n2\nend 10\n");
  ASSERT_TRUE(shown("Level/CanvasPause/Panel"));
  EXPECT_FALSE(bannerShown()) << "the banner shows beside the pause panel";
  play("velbrin-input 1\n1 Pause\n2\nend 10\n");
  ASSERT_FALSE(shown("Level/CanvasPause/Panel"));
  EXPECT_TRUE(bannerShown()) << "resuming lost the rest of the banner's time";

  idle(300);
  ASSERT_FALSE(bannerShown());
  play("velbrin-input 1\n1 Pause\n2\nend 10\n");
  play("velbrin-input 1\n1 Pause\n2\nend 10\n");
  EXPECT_FALSE(bannerShown()) << "a pause brought the banner back after its time";
}

// Holding right at the start of map 2's first level runs the hero into the first pit before the
// banner's time is up, and the clock stops with the failed panel: the panel hides the banner
// whole instead of having it stick out on both sides.
TEST_F(AsPlayedTest, TheFailedPanelHidesAnIntroBannerStillUp) {
  start(19);
  play("velbrin-input 1\n1 Horizontal=1\nend 360\n");
  ASSERT_TRUE(shown("Level/CanvasFailed/Panel")) << "the hero no longer falls in the first 6 s";
  ASSERT_TRUE(shown("Level/Judul/Banner"));
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  for (const Screen s : kSidewaysScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    ui->layout(s.width, s.height);
    EXPECT_TRUE(contains(ui->nodeOf(eng().findObject("Level/CanvasFailed/Panel"))->placement.box(),
                         ui->nodeOf(eng().findObject("Level/Judul/Banner"))->placement.box()));
  }
}

}  // namespace
}  // namespace Velbrin::testing
