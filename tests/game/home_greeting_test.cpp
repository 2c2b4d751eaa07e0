#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_system.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// Home's short notices (the greeting after SIGN IN, the chest's "no connection"): a box of their
// own, in a readable size, over none of Home's buttons, the panel shown with them, or the hero in
// front, on every screen shape.
namespace Velbrin::testing {
namespace {

class HomeNoticeTest : public AsPlayedTest {
 protected:
  void expectClearOnEveryScreen(const std::string& boxPath) {
    engine::Object* notice = eng().findObject(boxPath);
    ASSERT_NE(notice, nullptr) << "no notice at " << boxPath;
    engine::UiSystem* ui = eng().get<engine::UiSystem>();
    for (const Screen s : kSidewaysScreens) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
      ui->layout(s.width, s.height);
      ASSERT_NE(ui->nodeOf(notice), nullptr);
      const engine::UiRect box = ui->nodeOf(notice)->placement.box();
      EXPECT_GE(box.x, 0);
      EXPECT_LE(box.x + box.w, s.width);
      EXPECT_GE(box.y, 0);
      EXPECT_LE(box.y + box.h, s.height);
      std::vector<std::string> covered = shownButtonsUnder(box);
      for (const char* path : {"CanvasRecovery/panel_restart", "Canvas/Preview/Hero"})
        if (const engine::UiNode* node = ui->nodeOf(eng().findObject(path)); node && overlap(box, node->placement.box()))
          covered.push_back(path);
      EXPECT_TRUE(covered.empty()) << "the notice covers " << ::testing::PrintToString(covered);
    }
  }
  // The draw command of `text` at 1280 x 720, or null when it is not drawn.
  const engine::UiDrawCommand* drawnAt720(const std::string& text) {
    eng().get<engine::UiSystem>()->buildDrawList(1280, 720, list_);
    for (const auto& c : list_.commands)
      if (c.kind == engine::UiDrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
  }

 private:
  engine::UiDrawList list_;
};

TEST_F(HomeNoticeTest, TheSignInGreetingHasABoxOfItsOwnOverNoButtonPanelOrHero) {
  start(2, /*online=*/true);
  idle(30);
  ASSERT_TRUE(shown("CanvasRecovery/panel_restart")) << "an online start shows the restart panel";
  play("velbrin-input 1\n" + tap("Canvas/ButtonSignIn", 1) + "end 20\n");
  expectClearOnEveryScreen("Canvas/TextuserName(Clone)/Box");
  const engine::UiDrawCommand* text = drawnAt720("You Already Logged as Player");
  ASSERT_NE(text, nullptr) << "the greeting's text is not drawn";
  // At 720 lines a caption under 16 pixels is hard to read.
  EXPECT_GE(text->fontSize, 16);
}

TEST_F(HomeNoticeTest, TheChestOfflineSaysSoInThePlayersLanguageInABoxOverNoButton) {
  startReturning(2, {{PlayerPrefs_TAG::TAG_LANGUAGE, 1}});
  idle(30);
  play("velbrin-input 1\n" + tap("Canvas/Chest", 1) + "end 10\n");
  expectClearOnEveryScreen("Canvas/TextRewardStatus(Clone)/Box");
  const engine::UiDrawCommand* text = drawnAt720("Tidak ada koneksi");
  ASSERT_NE(text, nullptr) << "the notice is not drawn in Indonesian";
  EXPECT_GE(text->fontSize, 16);
}

}  // namespace
}  // namespace Velbrin::testing
