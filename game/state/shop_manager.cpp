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
  if (engine::scenes().isLoaded("Home")) LoadDataItem();
}

void ShopManager::LoadDataItem() {
  auto flag = [](const char* key) { return settings().getInt(key) != 0; };
  sword_0 = flag(P::TAG_SWORD_0);
  sword_1 = flag(P::TAG_SWORD_1);
  sword_2 = flag(P::TAG_SWORD_2);
  sword_3 = flag(P::TAG_SWORD_3);
  sword_4 = flag(P::TAG_SWORD_4);
  sword_5 = flag(P::TAG_SWORD_5);
  sword_6 = flag(P::TAG_SWORD_6);
  pick_sword_0 = flag(P::TAG_PICK_SWORD_0);
  pick_sword_1 = flag(P::TAG_PICK_SWORD_1);
  pick_sword_2 = flag(P::TAG_PICK_SWORD_2);
  pick_sword_3 = flag(P::TAG_PICK_SWORD_3);
  pick_sword_4 = flag(P::TAG_PICK_SWORD_4);
  pick_sword_5 = flag(P::TAG_PICK_SWORD_5);
  pick_sword_6 = flag(P::TAG_PICK_SWORD_6);
  shuriken_0 = flag(P::TAG_SHURIKEN_0);
  shuriken_1 = flag(P::TAG_SHURIKEN_1);
  shuriken_2 = flag(P::TAG_SHURIKEN_2);
  shuriken_3 = flag(P::TAG_SHURIKEN_3);
  pick_shuriken_0 = flag(P::TAG_PICK_SHURIKEN_0);
  pick_shuriken_1 = flag(P::TAG_PICK_SHURIKEN_1);
  pick_shuriken_2 = flag(P::TAG_PICK_SHURIKEN_2);
  pick_shuriken_3 = flag(P::TAG_PICK_SHURIKEN_3);
  skin_0 = flag(P::TAG_SKIN_0);
  skin_1 = flag(P::TAG_SKIN_1);
  skin_2 = flag(P::TAG_SKIN_2);
  skin_3 = flag(P::TAG_SKIN_3);
  pick_skin_0 = flag(P::TAG_PICK_SKIN_0);
  pick_skin_1 = flag(P::TAG_PICK_SKIN_1);
  pick_skin_2 = flag(P::TAG_PICK_SKIN_2);
  pick_skin_3 = flag(P::TAG_PICK_SKIN_3);
}

void ShopManager::SetDefaultValueInShop() {
  settings().setInt(P::TAG_SKIN_0, 1);
  settings().setInt(P::TAG_SWORD_0, 1);
  settings().setInt(P::TAG_SHURIKEN_0, 1);
  settings().setInt(P::TAG_PICK_SWORD_0, 1);
  settings().setInt(P::TAG_PICK_SKIN_0, 1);
  settings().setInt(P::TAG_PICK_SHURIKEN_0, 1);
}

namespace {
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
  auto label = [word](engine::Object* list, const char* kind, std::initializer_list<bool> owned) {
    if (!list || !list->activeInHierarchy()) return;
    int k = 0;
    for (bool own : owned) {
      engine::Object* item = own ? findDescendant(*list, kind + std::to_string(k)) : nullptr;
      if (auto* text = item ? item->getComponentInChildren<engine::Text>(true) : nullptr) text->text = word;
      ++k;
    }
  };
  label(skins, "skin_", {skin_0, skin_1, skin_2, skin_3});
  label(shurikens, "shuriken_", {shuriken_0, shuriken_1, shuriken_2, shuriken_3});
  label(swords, "sword_", {sword_0, sword_1, sword_2, sword_3, sword_4, sword_5, sword_6});
}

void ShopManager::UpdateTextUI_ENGLISH(engine::Object* skins, engine::Object* shurikens, engine::Object* swords) {
  labelOwned(skins, shurikens, swords, "APPLY");
}

void ShopManager::UpdateTextUI_INDONESIA(engine::Object* skins, engine::Object* shurikens, engine::Object* swords) {
  labelOwned(skins, shurikens, swords, "PAKAI");
}

namespace {
template <size_t N>
int firstSet(const bool (&flags)[N]) {
  for (size_t k = 0; k < N; ++k)
    if (flags[k]) return static_cast<int>(k);
  return -1;
}
}  // namespace

int ShopManager::equippedSword() const {
  const bool f[] = {pick_sword_0, pick_sword_1, pick_sword_2, pick_sword_3, pick_sword_4, pick_sword_5, pick_sword_6};
  return firstSet(f);
}
int ShopManager::equippedShuriken() const {
  const bool f[] = {pick_shuriken_0, pick_shuriken_1, pick_shuriken_2, pick_shuriken_3};
  return firstSet(f);
}
int ShopManager::equippedSkin() const {
  const bool f[] = {pick_skin_0, pick_skin_1, pick_skin_2, pick_skin_3};
  return firstSet(f);
}

}  // namespace Velbrin
