/*
 * Taps through the accessibility page from Home and checks each option three ways: the button's
 * caption, the stored setting and the visible effect. It then starts a level and checks that the
 * same settings hold there, which shows that they are read back from the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/game_manager.hpp"
#include "tests/game/as_played_fixture.hpp"

// The accessibility page as played: each option tapped on Home, seen at once, and kept for the
// level played next.
namespace Velbrin::testing {
namespace {

using AccessibilityPlayed = AsPlayedTest;

constexpr engine::Color kSafeBlue{0, 114 / 255.0f, 178 / 255.0f, 1};

// Takes the size from the draw list built for the real output size, so it includes scaling that a
// Text component's own values might not show. Gives 0 when no drawn text matches exactly.
float drawnSize(engine::Engine& e, const std::string& text) {
  engine::UiSystem* ui = e.get<engine::UiSystem>();
  engine::UiDrawList list;
  ui->buildDrawList(ui->outputWidth(), ui->outputHeight(), list);
  for (const auto& c : list.commands)
    if (c.kind == engine::UiDrawCommand::Kind::Text && c.text == text) return c.fontSize;
  return 0;
}

TEST_F(AccessibilityPlayed, ShakeTextSizeAndColoursApplyAtOnceAndLast) {
  startReturning(2, {});
  idle(3);
  tapNow("Canvas/ButtonOptions");
  tapNow("Canvas/OptionsPanel/ButtonAccessibility");
  ASSERT_TRUE(shown("Canvas/AccessibilityPanel"));
  const std::string panel = "Canvas/AccessibilityPanel/";
  auto caption = [&](const char* button) {
    engine::Object* o = eng().findObject(panel + button + "/Caption");
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  };

  tapNow(panel + "ButtonShake");
  EXPECT_EQ(caption("ButtonShake"), "OFF");
  // The default of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(store().getInt("SCREEN_SHAKE", -1), 0);

  const float before = drawnSize(eng(), "SCREEN SHAKE");
  // Guards the division below: a size of 0 would mean that the label isn't drawn.
  ASSERT_GT(before, 0);
  tapNow(panel + "ButtonTextSize");
  EXPECT_EQ(caption("ButtonTextSize"), "LARGE");
  EXPECT_EQ(store().getInt("TEXT_SIZE", -1), 1);
  EXPECT_NEAR(drawnSize(eng(), "SCREEN SHAKE") / before, 1.15f, 0.01f) << "the menus' texts grow at once";

  tapNow(panel + "ButtonColours");
  EXPECT_EQ(caption("ButtonColours"), "COLOUR-BLIND SAFE");
  engine::Object* swatch = eng().findObject(panel + "SwatchFull");
  ASSERT_TRUE(swatch);
  EXPECT_EQ(swatch->getComponent<engine::Image>()->color, kSafeBlue);

  tapNow(panel + "ButtonClose");
  EXPECT_TRUE(shown("Canvas/OptionsPanel"));

  // The game reopened at level 1: the display's texts larger, the hero's bar blue, no shake.
  start(9);
  idle(300);
  ASSERT_TRUE(GameManager::i && GameManager::i->Fill_darah);
  EXPECT_FLOAT_EQ(eng().get<engine::UiSystem>()->textScale(), 1.15f);
  // A real hit is needed here: without one, an amplitude of 0 would say nothing about the shake
  // setting.
  GameManager::GiveDamageToPlayer(10, nullptr);
  idle(3);
  EXPECT_EQ(GameManager::i->Fill_darah->getComponent<engine::Image>()->color, kSafeBlue) << "still above half";
  ASSERT_TRUE(CameraShake::i && CameraShake::i->noise);
  EXPECT_EQ(CameraShake::i->noise->amplitudeGain, 0) << "the hit shook nothing";
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace Velbrin::testing
