#pragma once
#include <array>
#include <span>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The three kinds of equipment the shop sells; swords have seven items, the others four.
enum class ItemKind : int { sword = 0, shuriken = 1, skin = 2 };

// Which swords, shurikens and skins the player owns and which one of each is equipped; mirrors
// the store while the home screen is loaded. Persistent.
class ShopManager : public engine::Behaviour {
 public:
  static inline engine::Ref<ShopManager> instance;
  static ShopManager* Instance() { return instance.get(); }

  // Owned and equipped flags of each item, item 0 first, mirrored from the store keys ownedKey()
  // and pickedKey().
  std::array<bool, 7> sword{}, pick_sword{};
  std::array<bool, 4> shuriken{}, pick_shuriken{};
  std::array<bool, 4> skin{}, pick_skin{};

  void onCreate() override;
  void update() override;

  void LoadDataItem();
  void SetDefaultValueInShop();
  // For each shown list, the label of every owned item's button (named by its owned flag,
  // "sword_2") reads the apply word; hidden lists are left alone.
  void UpdateTextUI_ENGLISH(engine::Object* scrollViewItemSkin, engine::Object* scrollViewItemShuriken,
                            engine::Object* scrollViewItemSword);
  void UpdateTextUI_INDONESIA(engine::Object* scrollViewItemSkin, engine::Object* scrollViewItemShuriken,
                              engine::Object* scrollViewItemSword);

  // Index of the first equipped sword / shuriken / skin, or -1 when none is.
  int equippedSword() const;
  int equippedShuriken() const;
  int equippedSkin() const;

  std::span<bool> owned(ItemKind kind);
  std::span<bool> picked(ItemKind kind);
  // The store keys of item k's owned and equipped flags ("SWORD_2", "PICK_SWORD_2").
  static const char* ownedKey(ItemKind kind, int k);
  static const char* pickedKey(ItemKind kind, int k);

 private:
  void labelOwned(engine::Object* skins, engine::Object* shurikens, engine::Object* swords, const char* word);
};

}  // namespace Velbrin
