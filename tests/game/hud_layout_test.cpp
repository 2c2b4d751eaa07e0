/*
 * Compares the rectangles the UI gives to objects in the running game. Each test starts a level or
 * Home through AsPlayedTest, lets frames pass, brings up the panel or bar it needs and lays the
 * canvases out at a given size. Boxes are read through nodeOf after that layout, because they hold
 * for one screen size. The credits test also walks the draw list, where the clip rectangle is
 * found.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/game/as_played_fixture.hpp"

// Panels and bars that must not touch: the boss bar and the level's timer, the credits text and
// its panel's border.
namespace Velbrin::testing {
namespace {

using HudLayout = AsPlayedTest;

TEST_F(HudLayout, TheBossBarKeepsClearOfTheTimerOnEveryScreenShape) {
  for (int level : {18, 28}) {
    start(level);
    idle(300);  // the drop-in over: the play display shows
    engine::Object* bar = nullptr;
    for (engine::Canvas* c : eng().findObjectsOfType<engine::Canvas>())
      if (c->object().name() == "BossBarCanvas") {
        c->setEnabled(true);  // as the fight shows it
        bar = c->object().find("Holder");
      }
    ASSERT_TRUE(bar) << level;
    bar->setActive(true);
    ASSERT_TRUE(bar->activeInHierarchy()) << level;
    engine::Object* timer = eng().findObject("Level/CanvasGame/TimePanel");
    ASSERT_TRUE(timer);
    engine::UiSystem* ui = eng().get<engine::UiSystem>();
    for (const Screen s : kSidewaysScreens) {
      ui->layout(s.width, s.height);
      // The nodes are looked up again after each layout, so both boxes belong to the same screen.
      const engine::UiNode *b = ui->nodeOf(bar), *t = ui->nodeOf(timer);
      ASSERT_TRUE(b) << level << ": the bar is not laid out";
      ASSERT_TRUE(t) << level << ": the timer is not laid out";
      const engine::UiRect bb = b->placement.box(), tb = t->placement.box();
      // y grows downwards, so this is the gap from the timer's lower edge to the bar's upper one,
      // and an overlap makes it negative. The least gap scales with the height: 4 px at 1080,
      // about 2.7 px at 720.
      EXPECT_GE(bb.y - (tb.y + tb.h), 4.0f * s.height / 1080) << level << " at " << s.width << "x" << s.height;
    }
  }
}

TEST_F(HudLayout, TheCreditsScrollInsideTheirPanelsBorder) {
  start(2);
  idle(5);
  tapNow("Canvas/ButtonCredits", 1);
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  ui->layout(1280, 720);
  const engine::UiRect panel = ui->nodeOf(eng().findObject("Canvas/CreditsPanel"))->placement.box();
  // 24 px on a 1080-high screen become 16 px at 720.
  const float border = 6 * 4 * 720.0f / 1080;  // the panel art's six pixels, drawn four times over
  const std::string roll = eng().findObject("Canvas/CreditsPanel/Viewport/Roll")->getComponent<engine::Text>()->text;
  engine::UiDrawList list;
  ui->buildDrawList(1280, 720, list);
  bool seen = false;
  for (const auto& c : list.commands)
    if (c.kind == engine::UiDrawCommand::Kind::Text && c.text == roll) {
      seen = true;
      ASSERT_TRUE(c.clip.on);
      EXPECT_GE(c.clip.rect.y, panel.y + border - 0.5f);
      EXPECT_LE(c.clip.rect.y + c.clip.rect.h, panel.y + panel.h - border + 0.5f);
    }
  // Without this, a roll missing from the draw list would skip the checks in the loop and pass.
  EXPECT_TRUE(seen);
}

TEST_F(HudLayout, TheOptionsSlidersShareOneTrackColumn) {
  start(2);
  idle(5);
  tapNow("Canvas/ButtonOptions");
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  ui->layout(1280, 720);
  auto box = [&](const std::string& path) { return ui->nodeOf(eng().findObject("Canvas/OptionsPanel/" + path))->placement.box(); };
  const engine::UiRect music = box("SliderVolume"), musicFill = box("SliderVolume/Fill");
  // The music slider is the reference: equal left edge and width mean the tracks also end in line.
  for (const char* other : {"SliderEffects", "SliderSize", "SliderTransparent"}) {
    const engine::UiRect r = box(other);
    EXPECT_FLOAT_EQ(r.x, music.x) << other;
    EXPECT_FLOAT_EQ(r.w, music.w) << other;
  }
  EXPECT_FLOAT_EQ(musicFill.x, music.x) << "the music's fill starts where its track does";
}

}  // namespace
}  // namespace Velbrin::testing
