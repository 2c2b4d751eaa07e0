/*
 * Checks what the first scene load writes into the settings store, and what it leaves alone on
 * later starts. Each test seeds the store or the device language, loads the "sample" scene, then
 * reads back keys and log lines. Seeding has to come before the load, since the defaults are
 * chosen during it. A stored first-login marker of 0 is what makes a start count as a later one.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/progress/level_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/stats_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;
using P = PlayerPrefs_TAG;

class FirstRun : public GameTest {};

TEST_F(FirstRun, EmptyStoreGetsEveryFirstRunValueAndNothingMore) {
  load("sample");
  auto& s = *store;
  for (const char* key :
       {P::TAG_SKIN_0, P::TAG_SWORD_0, P::TAG_SHURIKEN_0, P::TAG_PICK_SWORD_0, P::TAG_PICK_SKIN_0,
        P::TAG_PICK_SHURIKEN_0, P::TAG_BUTTON_SIZE_0, P::TAG_TRANSPARENT_0})
    EXPECT_EQ(s.getInt(key), 1) << key;
  // The default of -1 tells a stored 0 from a missing key.
  for (const char* key : {P::TAG_TAMBAHAN_HEALTH, P::TAG_TAMBAHAN_SWORD_DMG, P::TAG_TAMBAHAN_SHURIKEN_DMG})
    EXPECT_TRUE(s.hasKey(key) && s.getInt(key, -1) == 0) << key;
  EXPECT_FLOAT_EQ(s.getFloat(P::TAG_TAMBAHAN_SPEED, -1), 0.0f);
  // Getting the default back shows that the store keeps ints and floats apart under the same key.
  EXPECT_EQ(s.getInt(P::TAG_TAMBAHAN_SPEED, -1), -1) << "the speed upgrade lives in the float slot only";
  EXPECT_EQ(s.getInt(P::TAG_LEVEL_REACHED), 9);
  EXPECT_EQ(s.getInt(P::TAG_LANGUAGE, -1), 0);
  EXPECT_FLOAT_EQ(s.getFloat(P::TAG_VOLUME), 1.0f);
  EXPECT_EQ(s.getInt(P::TAG_FIRST_LOGIN, -1), 0);
  EXPECT_EQ(s.getString("QK_saveData"), "0");
  // These must stay missing. The literal "PICK_SKIN_0" is a different key from the TAG_PICK_SKIN_0
  // constant, which was found set to 1 above.
  for (const char* key : {P::TAG_CURRENT_GOLD, P::TAG_CURRENT_DIAMOND, P::TAG_SCORE, P::TAG_SWORD_1,
                          "PICK_SKIN_0", P::TAG_LEVEL_TYPE, P::TAG_LASTCHESTOPEN, P::TAG_FIRST_LOAD_DATA})
    EXPECT_FALSE(s.hasKey(key)) << key;
  for (const char* line : {"Level Reach : 9", "default system language English", "FIRST TIME LOGIN"})
    EXPECT_EQ(Log::count(line), 1) << line;
}

TEST_F(FirstRun, IndonesianDeviceGetsLanguageOne) {
  engine::Device::setSystemLanguage("Indonesian");
  load("sample");
  EXPECT_EQ(store->getInt(P::TAG_LANGUAGE), 1);
  EXPECT_TRUE(Log::contains("system language INDONESIA"));
}

// The marker alone suppresses the defaults: level 23 survives and no starting sword is written,
// but the absent "QK_saveData" is still filled with "0".
TEST_F(FirstRun, LaterStartOnlyRestoresTheCloudRecordCopy) {
  store->setInt(P::TAG_FIRST_LOGIN, 0);
  store->setInt(P::TAG_LEVEL_REACHED, 23);
  load("sample");
  EXPECT_EQ(store->getString("QK_saveData"), "0");
  EXPECT_EQ(store->getInt(P::TAG_LEVEL_REACHED), 23);
  EXPECT_FALSE(store->hasKey(P::TAG_SWORD_0));
  EXPECT_TRUE(Log::contains("NOT FIRST TIME LOGIN"));
  // Log::contains compares whole lines; a substring match would find this text inside the "NOT
  // FIRST TIME LOGIN" line.
  EXPECT_FALSE(Log::contains("FIRST TIME LOGIN"));
}

// Without the marker the defaults run over whatever is there, so level 30 falls back to 9.
// "QK_saveData" is filled only when missing, so "kept" stays.
TEST_F(FirstRun, PartlyFilledStoreWithoutMarkerKeepsKeysTheDefaultsDoNotName) {
  store->setInt(P::TAG_PICK_SWORD_3, 1);
  store->setInt(P::TAG_LEVEL_REACHED, 30);
  store->setString("QK_saveData", "kept");
  load("sample");
  EXPECT_EQ(store->getInt(P::TAG_PICK_SWORD_3), 1);
  EXPECT_EQ(store->getInt(P::TAG_PICK_SWORD_0), 1);
  EXPECT_EQ(store->getInt(P::TAG_LEVEL_REACHED), 9) << "named keys are written over";
  EXPECT_EQ(store->getString("QK_saveData"), "kept");
}

TEST_F(FirstRun, ManagersAreSingleAndSurviveSceneLoads) {
  load("sample");
  Stats_Manager* stats = Stats_Manager::instance();
  ASSERT_NE(stats, nullptr);
  // Leaving and re-entering "sample" gives its managers a second chance to be created; the same
  // pointer and a count of one show that no duplicate stays.
  load("Map1_Level1");
  load("sample");
  EXPECT_EQ(Stats_Manager::instance(), stats);
  EXPECT_EQ(eng().findObjectsOfType<Stats_Manager>().size(), 1u);
  EXPECT_EQ(eng().findObjectsOfType<ShopManager>().size(), 1u);
  EXPECT_EQ(Log::count("FIRST TIME LOGIN"), 1);
}

}  // namespace
}  // namespace Velbrin::testing
