#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// The menus as a player meets them from the splash: the way into a level, the chest on Home, the
// shop paid with what a level and an advert earned, and the options reaching a level's controls.
namespace Velbrin::testing {
namespace {
using P = PlayerPrefs_TAG;

class MenusTest : public AsPlayedTest {
 protected:
  // From the start-up screen to Home, as after the splash (it lets players in only online), for
  // a player past the first run's restart and shop visit.
  void reachHome(int diamonds = -1) {
    start(1, true);
    store().setInt(P::TAG_FIRST_LOAD_DATA, 3);
    if (diamonds >= 0) store().setInt(P::TAG_CURRENT_DIAMOND, diamonds);
    idleUntil([&] { return sceneName() == "Home"; }, 900);
    ASSERT_EQ(sceneName(), "Home");
    idle(2);
  }
  // Starts again on the same data, as a player reopening the game.
  void reopenHome() { reachHome(); }
  void intoTheFirstLevel() {
    tapInto("Canvas/ButtonPlay", "Menu");
    tapInto("Canvas/Map1", "Map1");
    tapInto("Canvas/buttonlvl1", "Map1_Level1");
  }
  std::string textOf(const std::string& path) {
    engine::Object* o = eng().findObject(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
  int stored(const char* key) { return store().getInt(key, -1); }
};

TEST_F(MenusTest, TheFrontDoorLeadsANewPlayerFromTheSplashToTheFirstLevel) {
  start(0, true);
  idleUntil([&] { return sceneName() == "Home"; }, 1200);
  ASSERT_EQ(sceneName(), "Home") << "the splash and the start-up screen lead on by themselves";
  idle(2);
  // The first run's loop: a restart loads the saved game, then a visit to the shop stores it.
  tapInto("CanvasRecovery/panel_restart/ButtonRestart", "splash");
  idleUntil([&] { return sceneName() == "Home"; }, 1200);
  ASSERT_EQ(sceneName(), "Home");
  idle(2);
  tapInto("CanvasRecovery/panel_gotoShop/ButtonShop", "Shop");
  tapInto("Shop/Canvas/ButtonBack", "Menu");
  tapInto("Canvas/Map1", "Map1");
  tapInto("Canvas/buttonlvl1", "Map1_Level1");
  idle(300);
  EXPECT_TRUE(shown("Level/CanvasGame/Controls")) << "the hero dropped in and the controls show";
  EXPECT_EQ(store().getInt(P::TAG_FIRST_LOAD_DATA, 0), 3);
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(MenusTest, TheChestOpensThroughTheAdvertPaysFiveDiamondsOnceAndCountsDown) {
  reachHome();
  EXPECT_EQ(textOf("Canvas/Chest/Timer"), "REWARD READY!");
  tapNow("Canvas/Chest", 10);
  ASSERT_TRUE(shown("CanvasChest/PanelDiamond")) << "the watched advert opened the chest";
  EXPECT_NE(store().getString(P::TAG_LASTCHESTOPEN, "0"), "0") << "the opening is stamped";

  tapNow("CanvasChest/PanelDiamond/Panel/ButtonClaim");
  EXPECT_FALSE(shown("CanvasChest/PanelDiamond"));
  EXPECT_EQ(stored(P::TAG_CURRENT_DIAMOND), 5) << "the diamonds are kept, not only shown";
  idle(2);
  EXPECT_TRUE(std::regex_match(textOf("Canvas/Chest/Timer"), std::regex("0h 59m 5[0-9]s"))) << textOf("Canvas/Chest/Timer");
  tapNow("Canvas/Chest", 10);
  EXPECT_FALSE(shown("CanvasChest/PanelDiamond")) << "a shut chest takes no tap";

  reopenHome();
  EXPECT_TRUE(std::regex_match(textOf("Canvas/Chest/Timer"), std::regex("0h 59m [0-9]{2}s")));
  EXPECT_EQ(stored(P::TAG_CURRENT_DIAMOND), 5);
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(MenusTest, DiamondsFromTheChestBuyAHealthUpgrade) {
  reachHome(95);  // diamonds saved up before, five short of the first upgrade
  tapNow("Canvas/Chest", 10);
  tapNow("CanvasChest/PanelDiamond/Panel/ButtonClaim");
  tapInto("Canvas/ButtonShop", "Shop");
  tapNow("Shop/Canvas/Upgrades/RowHealth/ButtonAdd");
  tapNow("Shop/Canvas/ConfirmHealth/Panel/ButtonYes");
  EXPECT_TRUE(shown("Shop/Canvas/CanvasDoneUpgrades"));
  idle(2);
  EXPECT_EQ(stored(P::TAG_TAMBAHAN_HEALTH), 20);
  EXPECT_EQ(stored(P::TAG_CURRENT_DIAMOND), 0) << "95 saved + 5 from the chest - 100";
}

TEST_F(MenusTest, GoldWonInALevelBuysASword) {
  start(9, true);
  store().setInt(P::TAG_FIRST_LOAD_DATA, 3);
  store().setInt(P::TAG_CURRENT_GOLD, 2990);  // saved up before, ten short of the first sword
  play(proofRun("Map1_Level1"));
  idleUntil([&] { return shown("Level/CanvasWin/Panel/ButtonHome"); }, 900);
  ASSERT_TRUE(FinishlineController::i);
  const int won = FinishlineController::i->newTotal;
  ASSERT_GE(won, 10);
  tapInto("Level/CanvasWin/Panel/ButtonHome", "Home");
  tapInto("Canvas/ButtonShop", "Shop");
  tapNow("Shop/Canvas/Items/ListSword/Cell1/PadlockSword1/ButtonBuy");
  ASSERT_TRUE(shown("Shop/Canvas/ConfirmItem")) << "asked before spending";
  EXPECT_NE(stored(P::TAG_SWORD_1), 1) << "nothing spent yet";
  tapNow("Shop/Canvas/ConfirmItem/Panel/ButtonYes");
  EXPECT_TRUE(shown("Shop/Canvas/CanvasDone"));
  idle(2);
  EXPECT_EQ(stored(P::TAG_SWORD_1), 1);
  EXPECT_EQ(stored(P::TAG_PICK_SWORD_1), 1) << "bought and equipped";
  EXPECT_EQ(stored(P::TAG_CURRENT_GOLD), 2990 + won - 3000);
}

TEST_F(MenusTest, ControlSettingsSetInTheOptionsPanelReachTheLevelsButtons) {
  reachHome();
  tapNow("Canvas/ButtonOptions");
  ASSERT_TRUE(shown("Canvas/OptionsPanel"));
  play("velbrin-input 1\n" + tapAt("Canvas/OptionsPanel/SliderSize", 1, 0.99f) +
       tapAt("Canvas/OptionsPanel/SliderTransparent", 4, 0.99f) + "end 7\n");
  tapNow("Canvas/OptionsPanel/ButtonSave");
  EXPECT_EQ(stored(P::TAG_BUTTON_SIZE_5), 1);
  EXPECT_EQ(stored(P::TAG_TRANSPARENT_5), 1);
  tapNow("Canvas/OptionsPanel/ButtonClose");
  intoTheFirstLevel();
  idle(2);
  expectLevelControls(250, 205.0f / 255);
}

}  // namespace
}  // namespace Velbrin::testing
