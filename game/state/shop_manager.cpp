/*
 * Mirrors the owned and equipped flags of the shop's items from the settings store and relabels
 * the buttons of owned items. While "Home" is loaded, every update reloads all flags, so a change
 * must be written to the store to last; in other scenes the last values read remain. The kind of
 * item selects both the flag array and the row of store keys, which lets one loop serve swords,
 * shurikens and skins.
 */
#include "game/state/shop_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

void ShopManager::onCreate() { claimPersistentInstance(this, instance); }

void ShopManager::update() {
  if (scenes().isLoaded("Home")) LoadDataItem();
}

void ShopManager::LoadDataItem() {
  for (ItemKind kind : {ItemKind::sword, ItemKind::shuriken, ItemKind::skin}) {
    // The spans view the member arrays, so assigning through them changes the members. Both have
    // the same length for a given kind, which lets one index serve both.
    std::span<bool> own = owned(kind), pick = picked(kind);
    for (size_t k = 0; k < own.size(); ++k) {
      own[k] = settings(engine()).getInt(ownedKey(kind, static_cast<int>(k))) != 0;
      pick[k] = settings(engine()).getInt(pickedKey(kind, static_cast<int>(k))) != 0;
    }
  }
}

// Gives the player item 0 of each kind, owned and equipped. It writes only to the store, so the
// flags in memory follow at the next LoadDataItem, and flags of other items are not cleared.
void ShopManager::SetDefaultValueInShop() {
  settings(engine()).setInt(P::TAG_SKIN_0, 1);
  settings(engine()).setInt(P::TAG_SWORD_0, 1);
  settings(engine()).setInt(P::TAG_SHURIKEN_0, 1);
  settings(engine()).setInt(P::TAG_PICK_SWORD_0, 1);
  settings(engine()).setInt(P::TAG_PICK_SKIN_0, 1);
  settings(engine()).setInt(P::TAG_PICK_SHURIKEN_0, 1);
}

namespace {
// Searches depth first and returns the first match; the root's own name is not tested.
engine::Object* findDescendant(engine::Object& root, const std::string& name) {
  for (engine::Object* c : root.children()) {
    if (c->name() == name) return c;
    if (engine::Object* found = findDescendant(*c, name)) return found;
  }
  return nullptr;
}
}  // namespace

void ShopManager::labelOwned(engine::Object* skins, engine::Object* shurikens, engine::Object* swords,
                             const char* word) {
  auto label = [word](engine::Object* list, const char* kind, std::span<const bool> owned) {
    if (!list || !list->activeInHierarchy()) return;
    for (size_t k = 0; k < owned.size(); ++k) {
      // The object name is the prefix plus the index, so index 2 of the swords looks for
      // "sword_2". Items not owned, not found or without a text are skipped and keep their label.
      engine::Object* item = owned[k] ? findDescendant(*list, kind + std::to_string(k)) : nullptr;
      if (auto* text = item ? item->getComponentInChildren<engine::Text>(true) : nullptr) text->text = word;
    }
  };
  label(skins, "skin_", skin);
  label(shurikens, "shuriken_", shuriken);
  label(swords, "sword_", sword);
}

void ShopManager::UpdateTextUI_ENGLISH(engine::Object* skins, engine::Object* shurikens, engine::Object* swords) {
  labelOwned(skins, shurikens, swords, "APPLY");
}

void ShopManager::UpdateTextUI_INDONESIA(engine::Object* skins, engine::Object* shurikens, engine::Object* swords) {
  labelOwned(skins, shurikens, swords, "PAKAI");
}

namespace {

// The lowest index wins if several flags are set.
int firstSet(std::span<const bool> flags) {
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k]) return static_cast<int>(k);
  return -1;
}

// Rows must stay in the numeric order of ItemKind, since the kind is used as the row index. Rows
// with four keys are padded with null pointers up to seven.
const char* const kOwnedKeys[][7] = {
    {P::TAG_SWORD_0, P::TAG_SWORD_1, P::TAG_SWORD_2, P::TAG_SWORD_3, P::TAG_SWORD_4, P::TAG_SWORD_5, P::TAG_SWORD_6},
    {P::TAG_SHURIKEN_0, P::TAG_SHURIKEN_1, P::TAG_SHURIKEN_2, P::TAG_SHURIKEN_3},
    {P::TAG_SKIN_0, P::TAG_SKIN_1, P::TAG_SKIN_2, P::TAG_SKIN_3}};
// Needs the same row and item order as kOwnedKeys, because LoadDataItem uses one index for both.
const char* const kPickedKeys[][7] = {
    {P::TAG_PICK_SWORD_0, P::TAG_PICK_SWORD_1, P::TAG_PICK_SWORD_2, P::TAG_PICK_SWORD_3, P::TAG_PICK_SWORD_4,
     P::TAG_PICK_SWORD_5, P::TAG_PICK_SWORD_6},
    {P::TAG_PICK_SHURIKEN_0, P::TAG_PICK_SHURIKEN_1, P::TAG_PICK_SHURIKEN_2, P::TAG_PICK_SHURIKEN_3},
    {P::TAG_PICK_SKIN_0, P::TAG_PICK_SKIN_1, P::TAG_PICK_SKIN_2, P::TAG_PICK_SKIN_3}};

}  // namespace

int ShopManager::equippedSword() const { return firstSet(pick_sword); }
int ShopManager::equippedShuriken() const { return firstSet(pick_shuriken); }
int ShopManager::equippedSkin() const { return firstSet(pick_skin); }

// The span points into this object and must not outlive it. A value outside the enum gives an
// empty span, so loops over it do nothing.
std::span<bool> ShopManager::owned(ItemKind kind) {
  switch (kind) {
    case ItemKind::sword: return sword;
    case ItemKind::shuriken: return shuriken;
    case ItemKind::skin: return skin;
  }
  return {};
}

std::span<bool> ShopManager::picked(ItemKind kind) {
  switch (kind) {
    case ItemKind::sword: return pick_sword;
    case ItemKind::shuriken: return pick_shuriken;
    case ItemKind::skin: return pick_skin;
  }
  return {};
}

// The index is not checked: k must be from 0 to one less than the size of owned(kind). For a skin,
// 3 is the last valid index and 4 would return a null key.
const char* ShopManager::ownedKey(ItemKind kind, int k) { return kOwnedKeys[static_cast<int>(kind)][k]; }
const char* ShopManager::pickedKey(ItemKind kind, int k) { return kPickedKeys[static_cast<int>(kind)][k]; }

}  // namespace Velbrin
