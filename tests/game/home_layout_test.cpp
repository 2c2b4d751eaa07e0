#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"
#include "tests/game/label_measure.hpp"

// Home laid out on the screens players hold sideways, 4:3 tablets to 21:9 phones.
namespace Velbrin::testing {
namespace {

// The hero in front of the menu stands wholly on screen, under none of Home's buttons.
TEST_F(AsPlayedTest, HomesHeroIsWhollyOnScreenAndClearOfTheButtonsOnEveryScreenShape) {
  start(2);
  idle(30);
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  engine::Object* hero = eng().findObject("Canvas/Preview/Hero");
  ASSERT_TRUE(ui && hero);
  for (const Screen s : kSidewaysScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    ui->layout(s.width, s.height);
    const engine::UiNode* node = ui->nodeOf(hero);
    ASSERT_NE(node, nullptr);
    const engine::UiRect box = node->placement.box();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.w, s.width);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.h, s.height);
    EXPECT_TRUE(shownButtonsUnder(box).empty()) << "the hero stands under " << ::testing::PrintToString(shownButtonsUnder(box));
  }
}

// The restart panel an online start shows at once hides the menu column whole (no button edge
// peeking out under it) and leaves the side buttons and the hero in front clear.
TEST_F(AsPlayedTest, HomesRestartPanelHidesTheMenuColumnWholeAndLeavesTheSideButtonsAndHeroClear) {
  start(2, /*online=*/true);
  idle(30);
  ASSERT_TRUE(shown("CanvasRecovery/panel_restart"));
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  for (const Screen s : kSidewaysScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    ui->layout(s.width, s.height);
    const engine::UiRect panel = ui->nodeOf(eng().findObject("CanvasRecovery/panel_restart"))->placement.box();
    for (const char* b : {"Canvas/ButtonPlay", "Canvas/ButtonShop", "Canvas/ButtonOptions"})
      EXPECT_TRUE(contains(panel, ui->nodeOf(eng().findObject(b))->placement.box())) << b << " peeks out";
    std::vector<std::string> under = shownButtonsUnder(panel);
    std::erase_if(under, [](const std::string& b) { return b == "ButtonPlay" || b == "ButtonShop" || b == "ButtonOptions" || b == "ButtonRestart"; });
    EXPECT_TRUE(under.empty()) << "the panel covers " << ::testing::PrintToString(under);
    EXPECT_FALSE(overlap(panel, ui->nodeOf(eng().findObject("Canvas/Preview/Hero"))->placement.box()));
  }
}

// The options and credits panels dim Home behind them and take its taps: the buttons they half
// cover are neither pressed nor readable as live.
TEST_F(AsPlayedTest, HomesPanelsShadeTheMenuAndTakeItsTaps) {
  start(2);
  idle(10);
  auto soundIcon = [&] { return eng().findObject("Canvas/ButtonSound/Icon")->getComponent<engine::Image>()->sprite; };
  const std::string on = soundIcon();
  for (const char* open : {"Canvas/ButtonOptions", "Canvas/ButtonCredits"}) {
    SCOPED_TRACE(open);
    const std::string sound = tap("Canvas/ButtonSound", 1);
    tapNow(open);
    EXPECT_TRUE(shown("Canvas/PanelShade"));
    play("velbrin-input 1\n" + sound + "end 4\n");
    EXPECT_EQ(soundIcon(), on) << "SOUND was pressed through the panel";
    tapNow(std::string(open) == "Canvas/ButtonOptions" ? "Canvas/OptionsPanel/ButtonClose" : "Canvas/CreditsPanel/ButtonClose");
    EXPECT_FALSE(shown("Canvas/PanelShade"));
  }
  tapNow("Canvas/ButtonSound");
  EXPECT_NE(soundIcon(), on) << "SOUND answers once the panels are closed";
}

// A panel the player opens (the leaderboard, the chest) lies over the restart panel an online
// start raises by itself, not under it.
TEST_F(AsPlayedTest, APanelThePlayerOpensLiesOverTheRestartPanel) {
  start(2, /*online=*/true);
  idle(30);
  ASSERT_TRUE(shown("CanvasRecovery/panel_restart"));
  auto drawnAt = [&](const std::string& text) {
    const auto texts = textsOnScreen();
    return std::find(texts.begin(), texts.end(), text) - texts.begin();
  };
  const std::string restart = "Restart the game once to load your saved game.";
  tapNow("Canvas/ButtonLeaderboard", 10);
  EXPECT_GT(drawnAt("LEADERBOARD"), drawnAt(restart));
  tapNow("CanvasHighScore/Panel/ButtonClose");
  tapNow("Canvas/Chest", 10);
  ASSERT_TRUE(shown("CanvasChest/PanelDiamond"));
  EXPECT_GT(drawnAt("CHEST OPEN!"), drawnAt(restart));
}

// Home's words as drawn, in both languages: no two run into each other, and none lies under a
// button other than the one it labels from inside. Its captions sit close together under the
// small buttons, and Indonesian words are longer.
class HomeWordsTest : public AsPlayedTest, public ::testing::WithParamInterface<int> {};

TEST_P(HomeWordsTest, NoTwoRunIntoEachOtherAndNoneLiesUnderAnotherButton) {
  LabelMeasure measure;
  ASSERT_TRUE(measure.ok()) << "the fonts cannot be opened";
  startReturning(2, {{PlayerPrefs_TAG::TAG_LANGUAGE, GetParam()}});
  idle(10);
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  for (const Screen s : kSidewaysScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine::UiDrawList list;
    ui->buildDrawList(s.width, s.height, list);
    std::vector<std::pair<std::string, engine::UiRect>> words;
    for (const auto& c : list.commands)
      if (c.kind == engine::UiDrawCommand::Kind::Text && !c.text.empty()) words.emplace_back(c.text, measure.drawnRect(c));
    for (size_t i = 0; i < words.size(); ++i) {
      for (size_t j = i + 1; j < words.size(); ++j)
        EXPECT_FALSE(overlap(words[i].second, words[j].second)) << "\"" << words[i].first << "\" runs into \"" << words[j].first << "\"";
      const engine::UiRect& r = words[i].second;
      const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      for (engine::Button* b : eng().findObjectsOfType<engine::Button>()) {
        const engine::UiNode* node = ui->nodeOf(&b->object());
        if (!node || !b->object().activeInHierarchy()) continue;
        const engine::UiRect box = node->placement.box();
        const bool inside = box.x <= cx && cx <= box.x + box.w && box.y <= cy && cy <= box.y + box.h;
        EXPECT_TRUE(inside || !overlap(r, box)) << "\"" << words[i].first << "\" lies under " << b->object().name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeWordsTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "Indonesian"; });

// The credits roll shows its first line as the panel opens and comes round again without
// leaving the panel empty for more than a moment.
TEST_F(AsPlayedTest, HomesCreditsRollIsNeverLongGoneFromItsPanel) {
  LabelMeasure measure;
  ASSERT_TRUE(measure.ok()) << "the fonts cannot be opened";
  start(2);
  idle(5);
  tapNow("Canvas/ButtonCredits", 1);
  const std::string roll = eng().findObject("Canvas/CreditsPanel/Viewport/Roll")->getComponent<engine::Text>()->text;
  auto rollShows = [&] {
    engine::UiDrawList list;
    eng().get<engine::UiSystem>()->buildDrawList(1280, 720, list);
    for (const auto& c : list.commands)
      if (c.kind == engine::UiDrawCommand::Kind::Text && c.text == roll) {
        const engine::UiRect seen = c.clip.on ? measure.drawnRect(c).intersect(c.clip.rect) : measure.drawnRect(c);
        return seen.w > 0 && seen.h > 20;  // at least a line's height
      }
    return false;
  };
  EXPECT_TRUE(rollShows()) << "the panel opens empty";
  int empty = 0, longestEmpty = 0;
  for (int frame = 0; frame < 25 * 60; ++frame) {  // longer than a whole round
    idle(1);
    empty = rollShows() ? 0 : empty + 1;
    longestEmpty = std::max(longestEmpty, empty);
  }
  EXPECT_LE(longestEmpty, 30) << "frames with nothing in the credits panel";
}

// Each panel a player opens on Home stands wholly on screen on every shape, the tall
// leaderboard on the widest phones too. The leaderboard and the chest need the connection.
TEST_F(AsPlayedTest, HomesPanelsStandWhollyOnScreenOnEveryScreenShape) {
  struct Opened { bool online; const char* button; const char* panel; const char* close; };
  for (const Opened o : {Opened{false, "Canvas/ButtonOptions", "Canvas/OptionsPanel", "Canvas/OptionsPanel/ButtonClose"},
                         Opened{false, "Canvas/ButtonCredits", "Canvas/CreditsPanel", "Canvas/CreditsPanel/ButtonClose"},
                         Opened{true, "Canvas/ButtonLeaderboard", "CanvasHighScore/Panel", "CanvasHighScore/Panel/ButtonClose"},
                         Opened{true, "Canvas/Chest", "CanvasChest/PanelDiamond/Panel", "CanvasChest/PanelDiamond/Panel/ButtonClaim"}}) {
    SCOPED_TRACE(o.panel);
    start(2, o.online);
    idle(30);
    tapNow(o.button, 10);
    ASSERT_TRUE(shown(o.panel));
    engine::UiSystem* ui = eng().get<engine::UiSystem>();
    for (const Screen s : kSidewaysScreens) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
      ui->layout(s.width, s.height);
      EXPECT_TRUE(contains({0, 0, static_cast<float>(s.width), static_cast<float>(s.height)},
                           ui->nodeOf(eng().findObject(o.panel))->placement.box()));
    }
  }
}

}  // namespace
}  // namespace Velbrin::testing
