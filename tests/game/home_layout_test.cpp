#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/game/as_played_fixture.hpp"

// Home laid out on the screens players hold sideways, 4:3 tablets to 21:9 phones: the hero in
// front of the menu stands wholly on screen, under none of Home's buttons.
namespace Velbrin::testing {
namespace {

bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(AsPlayedTest, HomesHeroIsWhollyOnScreenAndClearOfTheButtonsOnEveryScreenShape) {
  start(2);
  idle(30);
  engine::UiSystem* ui = engine::UiSystem::current();
  engine::Object* hero = eng().findObject("Canvas/Preview/Hero");
  ASSERT_TRUE(ui && hero);
  struct Screen { int width, height; };
  for (const Screen s : {Screen{1024, 768}, Screen{1280, 720}, Screen{844, 390}, Screen{2400, 1080}, Screen{2520, 1080}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    ui->layout(s.width, s.height);
    const engine::UiNode* node = ui->nodeOf(hero);
    ASSERT_NE(node, nullptr);
    const engine::UiRect box = node->placement.box();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.w, s.width);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.h, s.height);
    std::vector<std::string> covered;
    for (engine::Button* b : eng().findObjectsOfType<engine::Button>()) {
      const engine::UiNode* button = ui->nodeOf(&b->object());
      if (b->object().activeInHierarchy() && button && overlap(box, button->placement.box()))
        covered.push_back(b->object().name());
    }
    EXPECT_TRUE(covered.empty()) << "the hero stands under " << ::testing::PrintToString(covered);
  }
}

}  // namespace
}  // namespace Velbrin::testing
