#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/canvas.hpp"
#include "tests/game/as_played_fixture.hpp"

// The level's intro banner is still up when the play display comes back, so a player can pause
// under it: the pause panel must not have the banner sticking out on both sides.
namespace Velbrin::testing {
namespace {

TEST_F(AsPlayedTest, TheIntroBannerHidesWhilePausedAndStaysGoneOnceItsTimeIsUp) {
  start(9);
  auto bannerShown = [&] {
    const auto texts = textsOnScreen();
    return std::find(texts.begin(), texts.end(), "MAP 1 - LEVEL 1") != texts.end();
  };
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

}  // namespace
}  // namespace Velbrin::testing
