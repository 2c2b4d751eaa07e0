/*
 * Gathers the names under which settings and progress are stored, so that readers and writers of a
 * value share one spelling. ProgressStamp lists forty of these keys as the cloud record, and a
 * change to one of those moves the progress stamp on; the rest are outside it. ShopManager
 * arranges the item keys in tables by kind and index. Changing a string here cuts the game off
 * from values already saved under the old one.
 */
#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// Every key of the settings store, one constant per key. The equipped-skin keys carry the "TAG_"
// prefix in the store itself; no other key does.
class PlayerPrefs_TAG : public engine::Behaviour {
 public:
  static inline engine::Ref<PlayerPrefs_TAG> instance;
  // Null until an instance has been published.
  static PlayerPrefs_TAG* i() { return instance.get(); }

  // Language and volume are not in the cloud record, so changing them does not make this device's
  // progress look newer.
  static constexpr const char* TAG_LANGUAGE = "LANGUAGE";
  static constexpr const char* TAG_VOLUME = "VOLUME";
  static constexpr const char* TAG_SFX_VOLUME = "SFX_VOLUME";  // the sound effects' slider, 1 full
  // Not part of the cloud record, unlike FIRST_LOGIN below.
  static constexpr const char* TAG_FIRST_LOAD_DATA = "FIRST_LOAD_DATA";
  static constexpr const char* TAG_FIRST_LOGIN = "FIRST_LOGIN";
  // In the cloud record, whereas LEVEL_TYPE is not.
  static constexpr const char* TAG_LEVEL_REACHED = "LEVEL_REACHED";
  static constexpr const char* TAG_LEVEL_TYPE = "LEVEL_TYPE";
  // Holds a tick count as decimal text. It is a record key, so restarting the chest counts as
  // progress.
  static constexpr const char* TAG_LASTCHESTOPEN = "LASTCHESTOPEN";

  // Owned flags of the swords, where any value but 0 means owned. A new sword also needs room in
  // ShopManager's arrays and key tables, and in ProgressStamp::recordKeys if the cloud should
  // carry it.
  static constexpr const char* TAG_SWORD_0 = "SWORD_0";
  static constexpr const char* TAG_SWORD_1 = "SWORD_1";
  static constexpr const char* TAG_SWORD_2 = "SWORD_2";
  static constexpr const char* TAG_SWORD_3 = "SWORD_3";
  static constexpr const char* TAG_SWORD_4 = "SWORD_4";
  static constexpr const char* TAG_SWORD_5 = "SWORD_5";
  static constexpr const char* TAG_SWORD_6 = "SWORD_6";
  // Equipped flags, one per sword and independent in the store; if several are set, ShopManager
  // reports the lowest index.
  static constexpr const char* TAG_PICK_SWORD_0 = "PICK_SWORD_0";
  static constexpr const char* TAG_PICK_SWORD_1 = "PICK_SWORD_1";
  static constexpr const char* TAG_PICK_SWORD_2 = "PICK_SWORD_2";
  static constexpr const char* TAG_PICK_SWORD_3 = "PICK_SWORD_3";
  static constexpr const char* TAG_PICK_SWORD_4 = "PICK_SWORD_4";
  static constexpr const char* TAG_PICK_SWORD_5 = "PICK_SWORD_5";
  static constexpr const char* TAG_PICK_SWORD_6 = "PICK_SWORD_6";

  // Shurikens follow the same owned and equipped scheme with four items.
  static constexpr const char* TAG_SHURIKEN_0 = "SHURIKEN_0";
  static constexpr const char* TAG_SHURIKEN_1 = "SHURIKEN_1";
  static constexpr const char* TAG_SHURIKEN_2 = "SHURIKEN_2";
  static constexpr const char* TAG_SHURIKEN_3 = "SHURIKEN_3";
  static constexpr const char* TAG_PICK_SHURIKEN_0 = "PICK_SHURIKEN_0";
  static constexpr const char* TAG_PICK_SHURIKEN_1 = "PICK_SHURIKEN_1";
  static constexpr const char* TAG_PICK_SHURIKEN_2 = "PICK_SHURIKEN_2";
  static constexpr const char* TAG_PICK_SHURIKEN_3 = "PICK_SHURIKEN_3";

  static constexpr const char* TAG_SKIN_0 = "SKIN_0";
  static constexpr const char* TAG_SKIN_1 = "SKIN_1";
  static constexpr const char* TAG_SKIN_2 = "SKIN_2";
  static constexpr const char* TAG_SKIN_3 = "SKIN_3";
  // The constant's name and its string match here, while the sword and shuriken strings lack the
  // prefix. Use the constant instead of building the key from the item's number.
  static constexpr const char* TAG_PICK_SKIN_0 = "TAG_PICK_SKIN_0";
  static constexpr const char* TAG_PICK_SKIN_1 = "TAG_PICK_SKIN_1";
  static constexpr const char* TAG_PICK_SKIN_2 = "TAG_PICK_SKIN_2";
  static constexpr const char* TAG_PICK_SKIN_3 = "TAG_PICK_SKIN_3";

  // These four are record keys, so a change to any of them moves the stamp.
  static constexpr const char* TAG_TAMBAHAN_HEALTH = "TAMBAHAN_HEALTH";
  static constexpr const char* TAG_TAMBAHAN_SWORD_DMG = "TAMBAHAN_SWORD_DMG";
  static constexpr const char* TAG_TAMBAHAN_SHURIKEN_DMG = "TAMBAHAN_SHURIKEN_DMG";
  static constexpr const char* TAG_TAMBAHAN_SPEED = "TAMBAHAN_SPEED";

  // Gold, diamonds and score are record keys too.
  static constexpr const char* TAG_CURRENT_GOLD = "CURRENT_GOLD";
  static constexpr const char* TAG_CURRENT_DIAMOND = "CURRENT_DIAMOND";
  static constexpr const char* TAG_SCORE = "SCORE";

  // The button size and transparency keys are outside the cloud record, so they stay out of the
  // comparison of device and cloud progress.
  static constexpr const char* TAG_BUTTON_SIZE_0 = "BUTTON_SIZE_0";
  static constexpr const char* TAG_BUTTON_SIZE_1 = "BUTTON_SIZE_1";
  static constexpr const char* TAG_BUTTON_SIZE_2 = "BUTTON_SIZE_2";
  static constexpr const char* TAG_BUTTON_SIZE_3 = "BUTTON_SIZE_3";
  static constexpr const char* TAG_BUTTON_SIZE_4 = "BUTTON_SIZE_4";
  static constexpr const char* TAG_BUTTON_SIZE_5 = "BUTTON_SIZE_5";
  static constexpr const char* TAG_TRANSPARENT_0 = "TRANSPARENT_0";
  static constexpr const char* TAG_TRANSPARENT_1 = "TRANSPARENT_1";
  static constexpr const char* TAG_TRANSPARENT_2 = "TRANSPARENT_2";
  static constexpr const char* TAG_TRANSPARENT_3 = "TRANSPARENT_3";
  static constexpr const char* TAG_TRANSPARENT_4 = "TRANSPARENT_4";
  static constexpr const char* TAG_TRANSPARENT_5 = "TRANSPARENT_5";

  // Defined, never read or written by the game.
  static constexpr const char* TAG_REVIEW_COUNT = "REVIEW_COUNT";
  static constexpr const char* TAG_CURRENT_HEALTH = "CURRENT_HEALTH";
  static constexpr const char* TAG_CURRENT_SWORD_DMG = "CURRENT_SWORD_DMG";
  static constexpr const char* TAG_CURRENT_SHURIKEN_DMG = "CURRENT_SHURIKEN_DMG";
  static constexpr const char* TAG_CURRENT_SPEED = "CURRENT_SPEED";

  void onCreate() override;
};

}  // namespace Velbrin
