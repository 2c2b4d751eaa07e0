/*
 * Checks the one-line text record that carries a player's progress to the cloud, and the screens
 * that open levels and maps from the highest level reached. CloudRecord::build turns the store
 * into forty fields, each closed by a bar; CloudRecord::apply works the other way, spreading a
 * line over the store, ScoreManager and Stats_Manager. Counts and upgrades live in those two
 * managers while the game runs, so a round trip saves them to the store before building again. The
 * screen tests set the reached level first, then create the component and run one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/level_unlock.hpp"
#include "game/progress/online/cloud_record.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/progress_stamp.hpp"
#include "game/state/stats_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {
namespace {
using P = PlayerPrefs_TAG;

// The tests use ScoreManager::instance() and Stats_Manager::instance() without a null check, so
// the scene that brings the managers up has to be loaded before any test body runs.
class CloudRecordTest : public GameTest {
 protected:
  CloudRecordTest() { load("sample"); }  // first run on an empty store, managers up
};

// Counting from zero, field 1 is the reached level, 9 on a first run. The ones at 10, 14, 18, 25,
// 32 and 36 are item 0 of skins, swords and shurikens, each owned and picked. The last field has
// its closing bar too, so adding or moving a field changes this text.
TEST_F(CloudRecordTest, FirstRunRecordIsTheFortyFieldDefault) {
  auto record = CloudRecord::build(*store);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, "0|9|0|0|0|0|0|0|0|0|1|0|0|0|1|0|0|0|1|0|0|0|0|0|0|1|0|0|0|0|0|0|1|0|0|0|1|0|0|0|");
  EXPECT_TRUE(engine::Log::contains("Getting Save String .........."));
}

// The text has to be the short form, with 2.0 written as "2", because whole records are compared
// as strings after a round trip.
TEST_F(CloudRecordTest, BoughtSpeedIsWrittenShortAndReadBackWithPointOrComma) {
  for (auto [v, text] : {std::pair{0.4f, "0.4"}, {0.8f, "0.8"}, {1.2f, "1.2"}, {1.6f, "1.6"}, {2.0f, "2"}}) {
    EXPECT_EQ(CloudRecord::formatFloat(v), text);
    EXPECT_FLOAT_EQ(*CloudRecord::parseFloat(text), v);
  }
  EXPECT_FLOAT_EQ(*CloudRecord::parseFloat("1,2"), 1.2f);
  // The whole text must be a finite number: trailing letters fail, and so does 1e39, which is a
  // number but lies beyond the largest float, about 3.4e38.
  for (const char* bad : {"", "1.2x", "abc", "inf", "-inf", "nan", "1e39"})
    EXPECT_FALSE(CloudRecord::parseFloat(bad)) << bad;
}

// Applying is not all or nothing. A bad field makes apply return false, yet the fields before it
// stay applied, so a caller must not read false as "nothing changed".
TEST_F(CloudRecordTest, ApplyingGoesFieldByFieldAndStopsAtTheFirstBadOne) {
  // Indexes here start at zero while the messages below count from one: fields[18] is field 19,
  // the last one applied, and fields[19] is field 20, where the record stops.
  std::string fields[40];
  for (auto& f : fields) f = "1";
  fields[1] = "23";        // level reached
  fields[2] = " +900 ";    // score: sign and spaces accepted
  fields[3] = "0042";      // chest ticks: leading zeros dropped
  fields[4] = "75";        // gold
  fields[8] = "1.6";       // bought speed
  fields[19] = "x";        // field 20, a letter
  std::string record;
  for (auto& f : fields) record += f + "|";
  EXPECT_FALSE(CloudRecord::apply(*store, record));
  EXPECT_EQ(store->getInt(P::TAG_LEVEL_REACHED), 23);
  EXPECT_EQ(ScoreManager::instance()->Score, 900);
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, 75);
  EXPECT_EQ(store->getString(P::TAG_LASTCHESTOPEN), "42");
  EXPECT_FLOAT_EQ(Stats_Manager::instance()->tambahan_speed, 1.6f);
  EXPECT_EQ(store->getInt(P::TAG_SWORD_0), 1) << "field 19 applied";
  EXPECT_EQ(store->getInt(P::TAG_SWORD_1), 0) << "field 20 and after not applied";
  // The default of -1 tells a key that was never written from a stored zero, so these lines prove
  // that apply wrote the counts to the store as well as to ScoreManager.
  EXPECT_EQ(store->getInt(P::TAG_SCORE, -1), 900) << "the store holds the state the record was taken for";
  EXPECT_EQ(store->getInt(P::TAG_CURRENT_GOLD, -1), 75);
  EXPECT_EQ(ProgressStamp::local(*store), 0u) << "a cloud record is not progress made on this device";
  EXPECT_FALSE(engine::Log::contains("load save string ..........."));

  // With the letter replaced, the same record goes through to the end, and only then does the
  // closing log line appear. The five extra fields added to it are accepted, so a record longer
  // than forty fields still applies.
  fields[19] = "1";
  record.clear();
  for (auto& f : fields) record += f + "|";
  EXPECT_TRUE(CloudRecord::apply(*store, record + "7|8|9|10|11|"));
  EXPECT_EQ(store->getInt(P::TAG_SWORD_1), 1);
  EXPECT_TRUE(engine::Log::contains("load save string ..........."));
  EXPECT_FALSE(CloudRecord::apply(*store, "")) << "an empty record changes nothing";
}

// The record's forty fields, in order, as the store keys they stand for.
const char* const kRecordKeys[40] = {
    P::TAG_FIRST_LOGIN,      P::TAG_LEVEL_REACHED,    P::TAG_SCORE,          P::TAG_LASTCHESTOPEN,
    P::TAG_CURRENT_GOLD,     P::TAG_CURRENT_DIAMOND,  P::TAG_TAMBAHAN_HEALTH, P::TAG_TAMBAHAN_SHURIKEN_DMG,
    P::TAG_TAMBAHAN_SPEED,   P::TAG_TAMBAHAN_SWORD_DMG, P::TAG_SKIN_0,       P::TAG_SKIN_1,
    P::TAG_SKIN_2,           P::TAG_SKIN_3,           P::TAG_PICK_SKIN_0,    P::TAG_PICK_SKIN_1,
    P::TAG_PICK_SKIN_2,      P::TAG_PICK_SKIN_3,      P::TAG_SWORD_0,        P::TAG_SWORD_1,
    P::TAG_SWORD_2,          P::TAG_SWORD_3,          P::TAG_SWORD_4,        P::TAG_SWORD_5,
    P::TAG_SWORD_6,          P::TAG_PICK_SWORD_0,     P::TAG_PICK_SWORD_1,   P::TAG_PICK_SWORD_2,
    P::TAG_PICK_SWORD_3,     P::TAG_PICK_SWORD_4,     P::TAG_PICK_SWORD_5,   P::TAG_PICK_SWORD_6,
    P::TAG_SHURIKEN_0,       P::TAG_SHURIKEN_1,       P::TAG_SHURIKEN_2,     P::TAG_SHURIKEN_3,
    P::TAG_PICK_SHURIKEN_0,  P::TAG_PICK_SHURIKEN_1,  P::TAG_PICK_SHURIKEN_2, P::TAG_PICK_SHURIKEN_3};

// Uses kRecordKeys as a second, independent list of the field order. If build and apply both
// swapped the same two fields, the round trip alone would still pass; the check against the keys
// would not.
TEST_F(CloudRecordTest, AHandWrittenRecordReachesEachFieldAndRoundTripsThroughAFreshStore) {
  // A different value in every field, so that any two fields swapped show.
  std::string record = "2|23|900|42|75|31|60|40|1.2|80|";
  // Fields 10 to 39 get 110 to 139. These are really flags, but apply keeps the numbers as they
  // are, which lets each field be told from its neighbours.
  for (int k = 10; k < 40; ++k) record += std::to_string(100 + k) + "|";
  ASSERT_TRUE(CloudRecord::apply(*store, record));
  ScoreManager* score = ScoreManager::instance();
  Stats_Manager* stats = Stats_Manager::instance();
  EXPECT_EQ(store->getInt(kRecordKeys[0]), 2);
  EXPECT_EQ(store->getInt(kRecordKeys[1]), 23);
  EXPECT_EQ(score->Score, 900);
  EXPECT_EQ(store->getString(kRecordKeys[3]), "42");
  EXPECT_EQ(score->CurrentGold, 75);
  EXPECT_EQ(score->CurrentDiamond, 31);
  EXPECT_EQ(stats->tambahan_health, 60);
  EXPECT_EQ(stats->tambahan_ShurikenDamage, 40);
  EXPECT_FLOAT_EQ(stats->tambahan_speed, 1.2f);
  EXPECT_EQ(stats->tambahan_swordDamage, 80);
  for (int k = 10; k < 40; ++k) EXPECT_EQ(store->getInt(kRecordKeys[k]), 100 + k) << kRecordKeys[k];

  // Through the owners into the store and built again: the same record.
  score->Save();
  // Both managers save before build is called, since build is handed the store alone and the
  // record should hold what its owners hold now.
  stats->SaveStat();
  const auto built = CloudRecord::build(*store);
  ASSERT_TRUE(built);
  EXPECT_EQ(*built, record);

  // Applied to a fresh store and built again: still the same.
  eng().remove<engine::SettingsStore>();
  // The fixture's pointer must follow the replacement, because the old store has been taken out of
  // the engine. Starting empty, the new one can only yield the same record if apply fills in
  // everything that build writes.
  store = &eng().add(engine::SettingsStore::inMemory());
  EXPECT_TRUE(CloudRecord::apply(*store, *built));
  score->Save();
  stats->SaveStat();
  EXPECT_EQ(CloudRecord::build(*store), built);
}

// Values outside the range are clamped and do not stop the record: 2147483647 gold becomes
// 1000000000, -5 diamonds become 0, and an upgrade of 2147483647 becomes 100. Both ends of the int
// range are used, so arithmetic done before the clamp could overflow.
TEST_F(CloudRecordTest, CountsAndUpgradesBeyondTheGamesRangeAreBroughtIntoIt) {
  std::string record = "1|9|2147483647|0|2147483647|-5|2147483647|2147483647|2|-2147483648|";
  for (int k = 10; k < 40; ++k) record += "0|";
  ASSERT_TRUE(CloudRecord::apply(*store, record));
  EXPECT_EQ(ScoreManager::instance()->Score, 1000000000);
  EXPECT_EQ(ScoreManager::instance()->CurrentGold, 1000000000);
  EXPECT_EQ(ScoreManager::instance()->CurrentDiamond, 0);
  EXPECT_EQ(Stats_Manager::instance()->tambahan_health, 100);
  EXPECT_EQ(Stats_Manager::instance()->tambahan_ShurikenDamage, 100);
  EXPECT_EQ(Stats_Manager::instance()->tambahan_swordDamage, 0);
  EXPECT_TRUE(engine::Log::contains("\"CURRENT_GOLD\" holds 2147483647, beyond 0 to 1000000000; using 1000000000"));
  // The first "|2|" in the record is the speed field, as the long numbers that start with 2 have
  // no bar after that digit. Replacing it with its bars keeps the field count at forty.
  record.replace(record.find("|2|"), 3, "|nan|");
  EXPECT_FALSE(CloudRecord::apply(*store, record)) << "a speed that is no number stops the record";
}

// Build returns no record at all here, instead of one with a zero or an empty chest field.
TEST_F(CloudRecordTest, BuildingFailsOnAChestTimeThatIsNoTickCount) {
  store->setString(P::TAG_LASTCHESTOPEN, "yesterday");
  EXPECT_FALSE(CloudRecord::build(*store));
}

// Builds a level screen by hand, without a scene file, so that one set of checks serves all four
// map components. T needs the arrays buttonlvl and buttonlvl_lock with at least ten entries.
class LevelSelect : public GameTest {
 protected:
  template <class T>
  T* screen(int reached) {
    // The reached level is stored before the component exists, so it is already there whenever the
    // component first reads it.
    store->setInt(P::TAG_LEVEL_REACHED, reached);
    eng().beginCreationBatch();
    engine::Object* o = eng().createObject("Screen");
    T* s = o->addComponent<T>();
    for (int n = 0; n < 10; ++n) {
      engine::Object* b = eng().createObject("lvl" + std::to_string(n + 1), o);
      b->setActive(false);  // authored locked
      s->buttonlvl[n] = b;
      s->buttonlvl_lock[n] = eng().createObject("lock" + std::to_string(n + 1), o);
    }
    // The frame runs only after the batch has ended, when all ten buttons and locks are assigned;
    // the component never gets a frame with half-filled arrays.
    eng().endCreationBatch();
    frames(1);
    buttons = o;
    return s;
  }
  // Counts buttons that were switched on, since screen() creates each one inactive. Valid only
  // after screen() has set buttons and before that object is destroyed.
  int playable() const {
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += buttons->find("lvl" + std::to_string(k))->activeSelf() ? 1 : 0;
    return n;
  }
  engine::Object* buttons = nullptr;
};

TEST_F(LevelSelect, LevelsOpenUpToTheReachedBuildIndex) {
  struct Case {
    int reached, map, playable;
  };
  // The expected count is the reached index minus 9 on map 1, and minus 18, 28 and 38 on maps 2, 3
  // and 4, kept within 0 to 10. So 33 on map 3 gives 5, while 49 on map 4 would give 11 and is
  // held at 10.
  for (const Case& c : {Case{9, 1, 0}, Case{18, 1, 9}, Case{19, 2, 1}, Case{33, 3, 5}, Case{49, 4, 10},
                        Case{100, 4, 10}, Case{28, 2, 10}, Case{28, 3, 0}}) {
    // The component type is a template argument and must be known at compile time, so the map
    // number is turned into a type by this switch.
    switch (c.map) {
      case 1: screen<levelUnlockMap1>(c.reached); break;
      case 2: screen<levelUnlockMap2>(c.reached); break;
      case 3: screen<levelUnlockMap3>(c.reached); break;
      default: screen<levelUnlockMap4>(c.reached); break;
    }
    EXPECT_EQ(playable(), c.playable) << "reached " << c.reached << " map " << c.map;
    // Removes the screen before the next case changes the reached level, so no earlier component
    // is left running beside the new one.
    eng().destroyNow(buttons);
  }
}

// The three entries stand for the maps after the first, and open is how many of them, from the
// front, should be unlocked. Reaching 18 opens none and 19 opens the first, which pins that
// boundary exactly.
TEST_F(LevelSelect, MapsOpenAtTheirFirstLevelsIndex) {
  for (auto [reached, open] : {std::pair{18, 0}, {19, 1}, {33, 2}, {39, 3}}) {
    store->setInt(P::TAG_LEVEL_REACHED, reached);
    eng().beginCreationBatch();
    engine::Object* o = eng().createObject("Menu");
    auto* menu = o->addComponent<UnlockMapInMenu>();
    // Pointers to the menu's own references, so that the assignments in the loop below fill the
    // component's fields and not copies of them.
    engine::Ref<engine::Button>* maps[3] = {&menu->map[0], &menu->map[1], &menu->map[2]};
    engine::Ref<engine::Object>* locks[3] = {&menu->gembok[0], &menu->gembok[1], &menu->gembok[2]};
    for (int k = 0; k < 3; ++k) {
      auto* b = eng().createObject("map", o)->addComponent<engine::Button>();
      // Starts locked, so a button found interactable afterwards was opened by the menu.
      b->interactable = false;
      *maps[k] = b;
      *locks[k] = eng().createObject("padlock", o);
    }
    eng().endCreationBatch();
    frames(1);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ((*maps[k])->interactable, k < open) << reached;
      EXPECT_EQ((*locks[k])->activeSelf(), k >= open) << reached;
    }
    eng().destroyNow(o);
  }
}

}  // namespace
}  // namespace Velbrin::testing
