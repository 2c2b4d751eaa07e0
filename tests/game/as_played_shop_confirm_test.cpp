/*
 * Taps through the Shop scene to check that gold and ownership in the store change only after the
 * question panel is answered with YES. openShopWith must run first in a test, since it seeds the
 * store and loads the scene; the taps then drive the panels, and the store and the panel's text
 * are read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "tests/game/as_played_fixture.hpp"

// An item's BUY button asks before spending, as the upgrades do.
namespace Velbrin::testing {
namespace {
using P = PlayerPrefs_TAG;

class ShopConfirmPlayed : public AsPlayedTest {
 protected:
  // The first start provides a store to write to; the second loads the shop again with the gold
  // and language already in place.
  void openShopWith(int gold, int language = 0) {
    start(4);
    idle(2);
    store().setInt(P::TAG_CURRENT_GOLD, gold);
    store().setInt(P::TAG_LANGUAGE, language);
    start(4);
    idle(5);
    ASSERT_EQ(sceneName(), "Shop");
  }
  std::string question() {
    engine::Object* o = eng().findObject("Shop/Canvas/ConfirmItem/Panel/Text");
    return o ? o->getComponent<engine::Text>()->text : "";
  }
  static constexpr const char* kBuy = "Shop/Canvas/Items/ListSword/Cell1/PadlockSword1/ButtonBuy";
};

TEST_F(ShopConfirmPlayed, NoKeepsTheGoldAndYesBuys) {
  openShopWith(5000);
  tapNow(kBuy);
  ASSERT_TRUE(shown("Shop/Canvas/ConfirmItem"));
  EXPECT_EQ(question(), "BUY THIS SWORD FOR 3,000 GOLD?");
  tapNow("Shop/Canvas/ConfirmItem/Panel/ButtonNo");
  EXPECT_FALSE(shown("Shop/Canvas/ConfirmItem"));
  EXPECT_EQ(store().getInt(P::TAG_CURRENT_GOLD), 5000) << "nothing spent";
  EXPECT_NE(store().getInt(P::TAG_SWORD_1), 1);

  tapNow(kBuy);
  tapNow("Shop/Canvas/ConfirmItem/Panel/ButtonYes");
  EXPECT_EQ(store().getInt(P::TAG_CURRENT_GOLD), 2000);
  EXPECT_EQ(store().getInt(P::TAG_SWORD_1), 1);
  EXPECT_TRUE(shown("Shop/Canvas/CanvasDone"));
  EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(ShopConfirmPlayed, TheQuestionSpeaksIndonesianAndAnItemOutOfReachIsNotAskedAbout) {
  openShopWith(5000, 1);
  tapNow(kBuy);
  EXPECT_EQ(question(), "BELI PEDANG INI SEHARGA 3.000 EMAS?");
  tapNow("Shop/Canvas/ConfirmItem/Panel/ButtonNo");

  // The language falls back to 0, and 100 gold is below the price of 3,000, so the tap leads to
  // the missing-gold panel instead of the question.
  openShopWith(100);
  tapNow(kBuy);
  EXPECT_FALSE(shown("Shop/Canvas/ConfirmItem"));
  EXPECT_TRUE(shown("Shop/Canvas/CanvasFaiLGold")) << "told at once what is missing";
}

}  // namespace
}  // namespace Velbrin::testing
