#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/game/as_played_fixture.hpp"

// SIGN IN pressed on Home while signed in greets the player by name: a box of its own, in a
// readable size, over none of Home's buttons or panels.
namespace Velbrin::testing {
namespace {

bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(AsPlayedTest, TheSignInGreetingHasABoxOfItsOwnOverNoButton) {
  start(2, /*online=*/true);
  idle(30);
  play("velbrin-input 1\n" + tap("Canvas/ButtonSignIn", 1) + "end 20\n");
  engine::Object* greeting = eng().findObject("Canvas/TextuserName(Clone)");
  ASSERT_NE(greeting, nullptr) << "no greeting after SIGN IN";
  engine::UiSystem* ui = engine::UiSystem::current();
  ui->layout(ui->outputWidth(), ui->outputHeight());
  ASSERT_NE(ui->nodeOf(greeting), nullptr);
  const engine::UiRect box = ui->nodeOf(greeting)->placement.box();
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.x + box.w, ui->outputWidth());
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.y + box.h, ui->outputHeight());

  std::vector<std::string> covered;
  for (engine::Button* b : eng().findObjectsOfType<engine::Button>()) {
    const engine::UiNode* node = ui->nodeOf(&b->object());
    if (b->object().activeInHierarchy() && node && overlap(box, node->placement.box()))
      covered.push_back(b->object().name());
  }
  if (const engine::UiNode* panel = ui->nodeOf(eng().findObject("CanvasRecovery/panel_restart")))
    if (shown("CanvasRecovery/panel_restart") && overlap(box, panel->placement.box())) covered.push_back("panel_restart");
  EXPECT_TRUE(covered.empty()) << "the greeting covers " << ::testing::PrintToString(covered);

  engine::UiDrawList list;
  ui->buildDrawList(ui->outputWidth(), ui->outputHeight(), list);
  const engine::UiDrawCommand* text = nullptr;
  for (const auto& c : list.commands)
    if (c.kind == engine::UiDrawCommand::Kind::Text && c.text == "You Already Logged as Player") text = &c;
  ASSERT_NE(text, nullptr) << "the greeting's text is not drawn";
  // At 720 lines a caption under 16 pixels is hard to read.
  EXPECT_GE(text->fontSize * 720 / ui->outputHeight(), 16);
}

}  // namespace
}  // namespace Velbrin::testing
