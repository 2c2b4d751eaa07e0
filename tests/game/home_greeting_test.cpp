#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_system.hpp"
#include "tests/game/as_played_fixture.hpp"

// SIGN IN pressed on Home while signed in greets the player by name: a box of its own, in a
// readable size, over none of Home's buttons, the panel shown with it, or the hero in front.
namespace Velbrin::testing {
namespace {

TEST_F(AsPlayedTest, TheSignInGreetingHasABoxOfItsOwnOverNoButtonPanelOrHero) {
  start(2, /*online=*/true);
  idle(30);
  ASSERT_TRUE(shown("CanvasRecovery/panel_restart")) << "an online start shows the restart panel";
  play("velbrin-input 1\n" + tap("Canvas/ButtonSignIn", 1) + "end 20\n");
  engine::Object* greeting = eng().findObject("Canvas/TextuserName(Clone)/Box");
  ASSERT_NE(greeting, nullptr) << "no greeting after SIGN IN";
  engine::UiSystem* ui = engine::UiSystem::current();
  for (const Screen s : kSidewaysScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    ui->layout(s.width, s.height);
    ASSERT_NE(ui->nodeOf(greeting), nullptr);
    const engine::UiRect box = ui->nodeOf(greeting)->placement.box();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.w, s.width);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.h, s.height);

    std::vector<std::string> covered = shownButtonsUnder(box);
    for (const char* path : {"CanvasRecovery/panel_restart", "Canvas/Preview/Hero"})
      if (overlap(box, ui->nodeOf(eng().findObject(path))->placement.box())) covered.push_back(path);
    EXPECT_TRUE(covered.empty()) << "the greeting covers " << ::testing::PrintToString(covered);
  }

  ui->layout(1280, 720);
  engine::UiDrawList list;
  ui->buildDrawList(1280, 720, list);
  const engine::UiDrawCommand* text = nullptr;
  for (const auto& c : list.commands)
    if (c.kind == engine::UiDrawCommand::Kind::Text && c.text == "You Already Logged as Player") text = &c;
  ASSERT_NE(text, nullptr) << "the greeting's text is not drawn";
  // At 720 lines a caption under 16 pixels is hard to read.
  EXPECT_GE(text->fontSize, 16);
}

}  // namespace
}  // namespace Velbrin::testing
