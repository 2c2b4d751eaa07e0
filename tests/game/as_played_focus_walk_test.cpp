#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_navigation.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/level/game_manager.hpp"
#include "tests/game/as_played_fixture.hpp"

// Every control of every screen is reached with the keys alone: from where the first key puts
// the focus, the arrow keys (the d-pad, the stick) walk to each button, slider and drop-down the
// player could tap.
namespace Velbrin::testing {
namespace {

class FocusWalk : public AsPlayedTest {
 protected:
  engine::UiNavigation& nav() { return eng().get<engine::UiSystem>()->navigation(); }
  void key(const char* control) { play(std::string("velbrin-input 1\n1 ") + control + "\n2\nend 2\n"); }
  static std::string pathOf(const engine::Object& o) {
    std::string p = o.name();
    for (const engine::Object* a = o.parent(); a; a = a->parent()) p = a->name() + "/" + p;
    return p;
  }

  // The controls the walk reaches from the first key's focus, as paths; each move is a key press.
  std::set<std::string> walk() {
    nav().focus(nullptr);
    key("NavDown");
    std::set<engine::UiSelectable*> reached;
    std::deque<engine::UiSelectable*> todo;
    if (engine::UiSelectable* first = nav().focused()) {
      reached.insert(first);
      todo.push_back(first);
    }
    while (!todo.empty()) {
      engine::UiSelectable* from = todo.front();
      todo.pop_front();
      // Left and right change a slider's or a drop-down's value: up and down leave those.
      const bool valued = dynamic_cast<engine::Slider*>(from) || dynamic_cast<engine::Dropdown*>(from);
      for (const char* move : {"NavUp", "NavDown", "NavLeft", "NavRight"}) {
        if (valued && (move[3] == 'L' || move[3] == 'R')) continue;
        nav().focus(from);
        key(move);
        engine::UiSelectable* to = nav().focused();
        if (to && reached.insert(to).second) todo.push_back(to);
      }
    }
    std::set<std::string> out;
    for (engine::UiSelectable* c : reached) out.insert(pathOf(c->object()));
    return out;
  }
  std::set<std::string> walkable() {
    std::set<std::string> out;
    for (engine::UiSelectable* c : nav().walkable()) out.insert(pathOf(c->object()));
    return out;
  }
  // The controls Tab visits from the first key's focus, until it comes round again.
  std::set<std::string> tabWalk() {
    nav().focus(nullptr);
    key("NavNext");
    std::set<std::string> out;
    for (int n = 0; n < 100 && nav().focused(); ++n) {
      if (!out.insert(pathOf(nav().focused()->object())).second) break;
      key("NavNext");
    }
    return out;
  }
  void expectWholeWalk(const std::string& screen) {
    const std::set<std::string> all = walkable(), reached = walk();
    EXPECT_FALSE(all.empty()) << screen;
    for (const std::string& c : all) EXPECT_TRUE(reached.count(c)) << screen << ": the keys never reach " << c;
    const std::set<std::string> tabbed = tabWalk();
    for (const std::string& c : all) EXPECT_TRUE(tabbed.count(c)) << screen << ": Tab never reaches " << c;
  }
  // Home for a player who has opened every map.
  void home() {
    startReturning(2, {{"LEVEL_REACHED", 49}});
    idle(3);
  }
};

TEST_F(FocusWalk, HomeAndItsPanels) {
  home();
  expectWholeWalk("Home");
  tapNow("Canvas/ButtonOptions");
  expectWholeWalk("Options");
  tapNow("Canvas/OptionsPanel/ButtonControls");
  expectWholeWalk("Controls");
  tapNow("Canvas/ControlsPanel/ButtonClose");
  tapNow("Canvas/OptionsPanel/ButtonAccessibility");
  expectWholeWalk("Accessibility");
  tapNow("Canvas/AccessibilityPanel/ButtonClose");
  tapNow("Canvas/OptionsPanel/ButtonClose");
  tapNow("Canvas/ButtonCredits");
  expectWholeWalk("Credits");
}

TEST_F(FocusWalk, MenuMapsAndShop) {
  home();
  tapInto("Canvas/ButtonPlay", "Menu");
  expectWholeWalk("Menu");
  for (const char* map : {"Map1", "Map2", "Map3", "Map4"}) {
    tapInto(std::string("Canvas/") + map, map);
    expectWholeWalk(map);
    tapInto("Canvas/ButtonBack", "Menu");
  }
  tapInto("Canvas/ButtonBack", "Home");
  tapInto("Canvas/ButtonShop", "Shop");
  for (const char* tab : {"TabSword", "TabShuriken", "TabSkin"}) {
    tapNow(std::string("Shop/Canvas/Items/") + tab);
    expectWholeWalk(std::string("Shop ") + tab);
  }
}

TEST_F(FocusWalk, ThePausePanelAndItsControlsPage) {
  start(9);
  idle(300);
  tapNow("Level/CanvasGame/ButtonPause");
  expectWholeWalk("Pause");
  tapNow("Level/CanvasPause/Panel/ButtonControls");
  expectWholeWalk("Pause controls");
}

TEST_F(FocusWalk, TheWinAndFailedPanels) {
  start(9);
  play(proofRun("Map1_Level1"));
  idleUntil([&] { return shown("Level/CanvasWin/Panel/ButtonNext"); }, 900);
  ASSERT_TRUE(shown("Level/CanvasWin/Panel/ButtonNext"));
  expectWholeWalk("Win");
  start(9);
  idle(300);
  GameManager::GiveDamageToPlayer(1000, nullptr);
  idleUntil([&] { return shown("Level/CanvasFailed"); }, 300);
  ASSERT_TRUE(shown("Level/CanvasFailed"));
  idle(30);
  expectWholeWalk("Failed");
}

}  // namespace
}  // namespace Velbrin::testing
