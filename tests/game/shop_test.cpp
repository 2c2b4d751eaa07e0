/*
 * Plays the shop scene through its own operations and buttons, checking what each purchase, equip
 * and upgrade does to the balances, the item flags, the store and the texts on screen. The fixture
 * loads a first-run state, and open() sets the balances and loads the shop, so a test calls it
 * before touching shop(). Balances, flags and upgrades sit in managers that outlive the shop
 * scene, which is why a test can reopen the shop and find its items still owned. Effects on data
 * are checked right after the call, while several of the labels are checked a frame or two later.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/register_types.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/item_shop.hpp"
#include "game/shop/panel_buy_upgrade_controller.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/game_language_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {
using P = PlayerPrefs_TAG;

// The shop scene after a first run, with the flags taken from the store as the home screen does.
class Shop : public GameTest {
 protected:
  // The order matters: UI types are registered before any scene is loaded, and the item flags are
  // read only once the scene has brought ShopManager up.
  Shop() {
    engine::registerUiTypes();
    load("sample");
    ShopManager::Instance()->LoadDataItem();
  }
  // Balances are set before the load so that the shop starts with them. The function has to return
  // void because ASSERT_TRUE leaves it with a plain return. Calling it again loads the scene anew,
  // so references taken from the earlier shop should not be kept.
  void open(int gold = 0, int diamonds = 0) {
    ScoreManager::instance()->CurrentGold = gold;
    ScoreManager::instance()->CurrentDiamond = diamonds;
    load("Shop");
    ASSERT_TRUE(ItemShop::Instance);
  }
  ItemShop& shop() { return *ItemShop::Instance; }
  ShopManager& flags() { return *ShopManager::Instance(); }
  // Reads the text from the item's button, the same one that equips the item when pressed, so it
  // shows the state the player sees.
  std::string label(ItemKind kind, int k) {
    return shop().itemButton(kind, k)->object().getComponentInChildren<engine::Text>(true)->text;
  }
  // Looks only at the object's own switch, not its parents', and a name that is not found counts
  // as hidden. A misspelt name would therefore pass an EXPECT_FALSE unnoticed.
  bool shown(const char* name) {
    engine::Object* o = eng().findObject(name);
    return o && o->activeSelf();
  }
};

TEST_F(Shop, FirstRunLabelsInBothLanguages) {
  open();
  EXPECT_EQ(label(ItemKind::sword, 0), "IN USE");
  for (int k = 1; k < 7; ++k) EXPECT_EQ(label(ItemKind::sword, k), "BUY") << k;
  // Setting the language does not rewrite the labels at once; they are read again after a frame
  // has run.
  GameLanguageManager::Instance->Language = 1;
  frames(1);
  EXPECT_EQ(label(ItemKind::sword, 0), "DIPAKAI");
  EXPECT_EQ(label(ItemKind::sword, 3), "BELI");
  EXPECT_EQ(label(ItemKind::skin, 0), "DIPAKAI");
  EXPECT_EQ(label(ItemKind::skin, 2), "BELI");
}

// The sword costs 3000, so 2999 and 3000 test both sides of the price. A refused purchase must
// leave flags and gold alone; an accepted one takes the gold, equips the sword, drops sword 0 and
// stores all of it within the same call.
TEST_F(Shop, BuyingWithExactlyEnoughGoldEquipsAndWithTooLittleFails) {
  open(2999);
  ASSERT_TRUE(engine::invokeOperation(shop(), "buy_sword_1"));
  EXPECT_TRUE(shown("CanvasFaiLGold"));
  EXPECT_FALSE(shown("CanvasDone"));
  EXPECT_FALSE(flags().sword[1]);
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, 2999);

  ScoreManager::instance()->CurrentGold = 3000;
  ASSERT_TRUE(engine::invokeOperation(shop(), "buy_sword_1"));
  EXPECT_TRUE(shown("CanvasDone"));
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, 0);
  EXPECT_TRUE(flags().sword[1] && flags().pick_sword[1] && !flags().pick_sword[0]);
  EXPECT_EQ(store->getInt(P::TAG_SWORD_1), 1);
  EXPECT_EQ(store->getInt(P::TAG_PICK_SWORD_1), 1);
  EXPECT_EQ(store->getInt(P::TAG_PICK_SWORD_0), 0);
  // Exactly one line over both attempts, so the refused purchase logged none.
  EXPECT_EQ(engine::Log::count("sword 1"), 1);
  // Flags and store were checked without waiting, but the padlock and the labels are given one
  // frame to follow them.
  frames(1);
  EXPECT_EQ(shop().padlock(ItemKind::sword, 1), nullptr) << "the padlock is gone";
  EXPECT_EQ(label(ItemKind::sword, 1), "IN USE");
  EXPECT_EQ(label(ItemKind::sword, 0), "APPLY");
}

// Gold is plentiful here, so the refusal can only come from the diamonds, and it must bring up the
// diamond message and not the gold one.
TEST_F(Shop, DiamondItemsFailWithTheDiamondMessage) {
  open(100000, 499);
  ASSERT_TRUE(engine::invokeOperation(shop(), "buy_sword_4"));
  EXPECT_TRUE(shown("CanvasFailDM"));
  EXPECT_FALSE(shown("CanvasFaiLGold"));
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, 499);
  EXPECT_FALSE(flags().sword[4]);
}

// Buying also equips, so after skin 2 and then skin 1 only skin 1 is picked. The later steps
// switch back without buying, once by button and once by operation, and must clear the previous
// pick each time.
TEST_F(Shop, EquippingKeepsOneItemPerKindAndSkinsUseTheTagKeys) {
  open(10000);
  ASSERT_TRUE(engine::invokeOperation(shop(), "buy_skin_2"));
  ASSERT_TRUE(engine::invokeOperation(shop(), "buy_skin_1"));
  EXPECT_TRUE(flags().pick_skin[1]);
  EXPECT_FALSE(flags().pick_skin[0] || flags().pick_skin[2] || flags().pick_skin[3]);
  // Once owned, the item's own button equips it (on the shown list).
  shop().scrollItemSkin->setActive(true);
  shop().itemButton(ItemKind::skin, 2)->press();
  EXPECT_TRUE(flags().pick_skin[2] && !flags().pick_skin[1]);
  // The keys are spelled out here, not taken from P, because the stored text itself is being
  // tested: the prefix is part of the key, and saves that exist depend on it.
  EXPECT_EQ(store->getInt("TAG_PICK_SKIN_2"), 1);
  EXPECT_EQ(store->getInt("TAG_PICK_SKIN_1"), 0);
  EXPECT_FALSE(store->hasKey("PICK_SKIN_2"));
  ASSERT_TRUE(engine::invokeOperation(shop(), "use_skin_0"));
  EXPECT_TRUE(flags().pick_skin[0] && !flags().pick_skin[2]);
  EXPECT_EQ(engine::Log::count("skin 0"), 1);
  EXPECT_TRUE(flags().pick_sword[0]) << "other kinds are untouched";
}

// The second open() sets both balances to zero, so the item can be unlocked only because ownership
// was kept, and the two presses that follow must equip without charging. Shuriken 1 is the
// control: never bought, it still has its padlock.
TEST_F(Shop, ReopeningKeepsOwnedItemsUnlockedAndEquipped) {
  open(0, 1000);
  ASSERT_TRUE(engine::invokeOperation(shop(), "buy_shuriken_2"));
  open(0, 0);
  EXPECT_EQ(shop().padlock(ItemKind::shuriken, 2), nullptr);
  EXPECT_NE(shop().padlock(ItemKind::shuriken, 1), nullptr);
  EXPECT_TRUE(flags().pick_shuriken[2]);
  // Equipping shuriken 0 first makes the second press do real work; without it, shuriken 2 would
  // already be picked from the purchase.
  shop().itemButton(ItemKind::shuriken, 0)->press();
  shop().itemButton(ItemKind::shuriken, 2)->press();
  EXPECT_TRUE(flags().pick_shuriken[2] && !flags().pick_shuriken[0]);
}

// Each step adds 0.4 and costs 100 more than the one before: 100 + 200 + 300 + 400 + 500 = 1500,
// which leaves 100 of the 1600 diamonds.
TEST_F(Shop, FiveSpeedUpgradesReachExactlyTwoAndThenStop) {
  open(0, 1600);
  const int prices[] = {100, 200, 300, 400, 500};
  for (int price : prices) {
    EXPECT_EQ(shop().price_up_speed, price);
    shop().add_Speed();
    frames(1);
  }
  // Compared exactly, not with a float tolerance, so five additions of 0.4 must not end slightly
  // below or above 2.
  EXPECT_EQ(Stats_Manager::instance()->tambahan_speed, 2.0f);
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, 100) << "the whole row costs 1500";
  EXPECT_EQ(shop().text_price_speed->text, "max");
  EXPECT_FALSE(shop().btn_add_speed->interactable);
  for (const auto& seg : shop().img_speed) EXPECT_EQ(seg->color, (engine::Color{0, 1, 0, 1}));
  // Calls the method directly, past the disabled button, to show that a full row neither gains
  // speed nor costs diamonds even then.
  shop().add_Speed();
  EXPECT_EQ(Stats_Manager::instance()->tambahan_speed, 2.0f);
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, 100);
  EXPECT_FLOAT_EQ(store->getFloat(P::TAG_TAMBAHAN_SPEED), 2.0f);
}

// The first upgrade costs 100, so 99 is refused and 100 is just enough. The next price then reads
// 200, and one segment of the bar has turned green while the second is still white.
TEST_F(Shop, HealthUpgradeWithExactlyEnoughAndTheStatTexts) {
  open(0, 99);
  shop().add_heath();
  EXPECT_TRUE(shown("CanvasFailDM"));
  EXPECT_EQ(Stats_Manager::instance()->tambahan_health, 0);
  ScoreManager::instance()->CurrentDiamond = 100;
  shop().add_heath();
  frames(2);  // the stat text is written before the stats are recomputed, so it follows a frame later
  EXPECT_EQ(Stats_Manager::instance()->tambahan_health, 20);
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, 0);
  EXPECT_EQ(shop().text_price_hp->text, "200");
  EXPECT_EQ(shop().img_health[0]->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(shop().img_health[1]->color, engine::Color::white());
  EXPECT_EQ(shop().text_health->text, "HEALTH :    120");
  EXPECT_EQ(shop().text_speed->text, "SPEED  :    7");
  EXPECT_EQ(shop().text_sword->text, "SWORD  :    20 - 40");
}

// No frame is run after open(), so a full row must already look full when the scene has loaded and
// not flash an old price first.
TEST_F(Shop, StoredMaximumShowsOnTheFirstFrame) {
  // Set in the store and in the manager alike, so the two agree whichever of them the shop reads.
  store->setInt(P::TAG_TAMBAHAN_SWORD_DMG, 100);
  Stats_Manager::instance()->tambahan_swordDamage = 100;
  open();
  EXPECT_EQ(shop().text_price_sword->text, "max");
  EXPECT_FALSE(shop().btn_add_sword->interactable);
  for (const auto& seg : shop().img_sword) EXPECT_EQ(seg->color, (engine::Color{0, 1, 0, 1}));
}

// Health of 40 means two steps of 20 are already bought, so the text must name the third price,
// 300. Sword damage is still 0 and its text names the first, 100. The value is set before open()
// so that the shop starts from it.
TEST_F(Shop, ConfirmationTexts) {
  Stats_Manager::instance()->tambahan_health = 40;
  open();
  auto* panel = eng().findObject("Canvas")->getComponent<PanelBuyUpgradeController>();
  ASSERT_TRUE(panel);
  panel->UpdateTextHealth();
  EXPECT_EQ(panel->text_panel_up_health->text, "Upgrade +20 Health With 300 Diamond ?");
  GameLanguageManager::Instance->Language = 1;
  panel->UpdateTextSword();
  EXPECT_EQ(panel->text_panel_up_sword->text, "Tingkatkan +20 Kerusakan Pedang Dengan \n100 Berlian ?");
  // 2 is neither of the two languages used above, and the panel answers it with the English text.
  GameLanguageManager::Instance->Language = 2;
  panel->UpdateTextHealth();
  EXPECT_EQ(panel->text_panel_up_health->text, "Upgrade +20 Health With 300 Diamond ?");
}

// Where other tests call the shop's methods directly, this one presses buttons found by their
// path, so it also fails when the scene file links a button to the wrong action or renames an
// object.
TEST_F(Shop, SceneControlsReachTheirActions) {
  open(0, 100);
  // A failed ASSERT_TRUE leaves only this lambda, which guards the null pointer below it; the test
  // itself goes on to its next line.
  auto press = [this](const char* path) {
    engine::Object* o = eng().findObject(path);
    ASSERT_TRUE(o) << path;
    o->getComponent<engine::Button>()->press();
  };
  // Adding goes through a confirmation: the first press only opens the panel, whose text carries
  // the price, and the upgrade happens on its yes button.
  press("Shop/Canvas/Upgrades/RowHealth/ButtonAdd");
  EXPECT_TRUE(shown("ConfirmHealth"));
  EXPECT_EQ(eng().findObject("Shop/Canvas/ConfirmHealth/Panel/Text")->getComponent<engine::Text>()->text,
            "Upgrade +20 Health With 100 Diamond ?");
  press("Shop/Canvas/ConfirmHealth/Panel/ButtonYes");
  EXPECT_FALSE(shown("ConfirmHealth"));
  EXPECT_EQ(Stats_Manager::instance()->tambahan_health, 20);
  EXPECT_TRUE(shown("CanvasDoneUpgrades"));

  // The tab is pressed first so that the skin list is the one shown when its buy button is used.
  // There is no gold in this test, so the press must end in the gold message, which proves that it
  // reached the purchase.
  press("Shop/Canvas/Items/TabSkin");
  EXPECT_TRUE(shop().scrollItemSkin->activeSelf());
  EXPECT_FALSE(shop().scrollItemSword->activeSelf());
  press("Shop/Canvas/Items/ListSkin/Cell1/PadlockSkin1/ButtonBuy");
  EXPECT_TRUE(shown("CanvasFaiLGold"));
}

}  // namespace
}  // namespace Velbrin::testing
