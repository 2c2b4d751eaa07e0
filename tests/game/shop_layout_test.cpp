#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_system.hpp"
#include "tests/game/as_played_fixture.hpp"

// The shop laid out on screens held sideways, 4:3 tablets to 21:9 phones: its two panels stand
// wholly on screen and under the top bar (home button, title, balances), which they used to cut on
// wide phones, and went past both sides of a tablet.
namespace Velbrin::testing {
namespace {

TEST_F(AsPlayedTest, TheShopsPanelsStandOnScreenUnderItsTopBarOnEveryPhoneShape) {
  start(2);
  idle(5);
  tapInto("Canvas/ButtonShop", "Shop");
  engine::UiSystem* ui = eng().get<engine::UiSystem>();
  auto box = [&](const std::string& name) { return ui->nodeOf(eng().findObject("Shop/Canvas/" + name))->placement.box(); };
  for (const Screen s : kSidewaysScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    ui->layout(s.width, s.height);
    for (const char* panel : {"Items", "Upgrades"}) {
      const engine::UiRect p = box(panel);
      EXPECT_TRUE(contains({0, 0, static_cast<float>(s.width), static_cast<float>(s.height)}, p)) << panel;
      for (const char* top : {"ButtonBack", "Title", "Gold", "Diamond"})
        EXPECT_FALSE(overlap(p, box(top))) << panel << " cuts " << top;
    }
  }
}

}  // namespace
}  // namespace Velbrin::testing
