/*
 * Checks how Stats_Manager turns upgrades and the items picked in ShopManager into health, speed
 * and damage ranges, how it draws a damage within those ranges, and how it exchanges the upgrades
 * with the preference store. The fixture loads a scene first and then fetches both managers, whose
 * pointers the tests go on using after further scene loads. Some tests set the managers' fields
 * and call a method directly; the others write to the store and load Home, where the upgrades are
 * read again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"

#include "game/state/shop_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stats_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {
using P = PlayerPrefs_TAG;

class Stats : public GameTest {
 protected:
  Stats() {
    load("sample");
    stats = Stats_Manager::instance();
    shop = ShopManager::Instance();
  }
  Stats_Manager* stats = nullptr;
  ShopManager* shop = nullptr;
};

TEST_F(Stats, EveryUpgradeAndTheStrongestItems) {
  // Checked here because a fatal gtest assertion cannot stand in the constructor that fetched the
  // pointers.
  ASSERT_TRUE(stats && shop);
  struct Case {
    int health, swordDmg, shurikenDmg;
    float speed;
    int sword, shuriken;
    int hp;
    float spd;
    int swordMin, swordMax, shurikenMin, shurikenMax;
  };
  // Bonuses add to a base of 100 health, speed 7, sword 20 to 40 and shuriken 10 to 30. In the
  // third row the sword minimum is 20 + 20 from the upgrade + 20 from item 3 = 60, and the span of
  // 20 is kept. Index -1 picks no item and gives the same result as item 0.
  const Case cases[] = {
      {0, 0, 0, 0.0f, 0, 0, 100, 7.0f, 20, 40, 10, 30},
      {100, 100, 100, 2.0f, 6, 3, 200, 9.0f, 170, 190, 140, 160},
      {40, 20, 60, 0.8f, 3, 1, 140, 7.8f, 60, 80, 80, 100},
      {0, 0, 0, 0.0f, -1, -1, 100, 7.0f, 20, 40, 10, 30},
  };
  for (const Case& c : cases) {
    stats->tambahan_health = c.health;
    stats->tambahan_swordDamage = c.swordDmg;
    stats->tambahan_ShurikenDamage = c.shurikenDmg;
    stats->tambahan_speed = c.speed;
    bool* swords[] = {&shop->pick_sword[0], &shop->pick_sword[1], &shop->pick_sword[2], &shop->pick_sword[3],
                      &shop->pick_sword[4], &shop->pick_sword[5], &shop->pick_sword[6]};
    bool* shurikens[] = {&shop->pick_shuriken[0], &shop->pick_shuriken[1], &shop->pick_shuriken[2],
                         &shop->pick_shuriken[3]};
    // Every flag is rewritten in each round, so a pick from the row before cannot add to this one.
    for (int k = 0; k < 7; ++k) *swords[k] = k == c.sword;
    for (int k = 0; k < 4; ++k) *shurikens[k] = k == c.shuriken;
    stats->GetCurrentStat();
    EXPECT_EQ(stats->current_hp, c.hp);
    EXPECT_FLOAT_EQ(stats->current_speed, c.spd);
    EXPECT_EQ(stats->min_sword_dmg, c.swordMin);
    EXPECT_EQ(stats->max_sword_dmg, c.swordMax);
    EXPECT_EQ(stats->min_shuriken_dmg, c.shurikenMin);
    EXPECT_EQ(stats->max_shuriken_dmg, c.shurikenMax);
  }
}

TEST_F(Stats, DrawsCoverTheRangeButNeverItsUpperBound) {
  stats->min_sword_dmg = 20;
  stats->max_sword_dmg = 24;
  stats->min_shuriken_dmg = 10;
  stats->max_shuriken_dmg = 12;
  // The start values lie outside both ranges, so the first draw replaces them. With four possible
  // sword values drawn evenly, 2000 draws leave practically no chance of missing an end.
  int lo = 1000, hi = -1000, slo = 1000, shi = -1000;
  for (int n = 0; n < 2000; ++n) {
    stats->AcakDamage();
    lo = std::min(lo, stats->current_swordDamage);
    hi = std::max(hi, stats->current_swordDamage);
    slo = std::min(slo, stats->current_shurikenDamage);
    shi = std::max(shi, stats->current_shurikenDamage);
  }
  EXPECT_EQ(lo, 20);
  EXPECT_EQ(hi, 23);
  EXPECT_EQ(slo, 10);
  EXPECT_EQ(shi, 11);
}

TEST_F(Stats, HomeSceneFollowsTheStoreAndSaveWritesTheSlots) {
  store->setInt(P::TAG_TAMBAHAN_HEALTH, 60);
  store->setFloat(P::TAG_TAMBAHAN_SPEED, 1.2f);
  load("sample");
  EXPECT_EQ(stats->current_hp, 100) << "outside the home screen the stats stay as computed at start";
  load("Home");
  EXPECT_EQ(stats->current_hp, 160);
  EXPECT_FLOAT_EQ(stats->current_speed, 8.2f);
  // Changed in memory only, so finding 40 in the store shows that SaveStat wrote it.
  stats->tambahan_swordDamage = 40;
  stats->SaveStat();
  EXPECT_EQ(store->getInt(P::TAG_TAMBAHAN_SWORD_DMG), 40);
  EXPECT_FLOAT_EQ(store->getFloat(P::TAG_TAMBAHAN_SPEED), 1.2f);
}

TEST_F(Stats, StoredValuesBeyondWhatTheGameMakesAreBroughtIntoRange) {
  store->setInt(P::TAG_TAMBAHAN_HEALTH, 2147483647);
  store->setInt(P::TAG_TAMBAHAN_SWORD_DMG, 2147483647);
  store->setInt(P::TAG_TAMBAHAN_SHURIKEN_DMG, -5);
  store->setFloat(P::TAG_TAMBAHAN_SPEED, 1e30f);
  engine::Log::clear();
  load("Home");
  EXPECT_EQ(stats->tambahan_health, 100);
  EXPECT_EQ(stats->current_hp, 200);
  EXPECT_EQ(stats->tambahan_swordDamage, 100);
  EXPECT_GT(stats->max_sword_dmg, 0) << "no overflow into a negative damage";
  EXPECT_EQ(stats->tambahan_ShurikenDamage, 0);
  EXPECT_FLOAT_EQ(stats->tambahan_speed, 2.0f);
  EXPECT_TRUE(engine::Log::contains("\"TAMBAHAN_HEALTH\" holds 2147483647, beyond 0 to 100; using 100"));
  EXPECT_EQ(engine::Log::count("\"TAMBAHAN_HEALTH\" holds 2147483647, beyond 0 to 100; using 100"), 1)
      << "once, though Home reads the upgrades every frame";
  EXPECT_EQ(store->getInt(P::TAG_TAMBAHAN_HEALTH), 100) << "the value in range is stored back";
  // NaN compares false with both limits, so comparisons alone could let it through. It is expected
  // to become no bonus at all.
  store->setFloat(P::TAG_TAMBAHAN_SPEED, std::numeric_limits<float>::quiet_NaN());
  load("Home");
  EXPECT_FLOAT_EQ(stats->tambahan_speed, 0.0f);
}

}  // namespace
}  // namespace Velbrin::testing
