#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// Which swords, shurikens and skins the player owns and which one of each is equipped; mirrors
// the store while the home screen is loaded. Persistent.
class ShopManager : public engine::Behaviour {
 public:
  static inline engine::Ref<ShopManager> instance;
  static ShopManager* Instance() { return instance.get(); }

  bool sword_0 = false, sword_1 = false, sword_2 = false, sword_3 = false, sword_4 = false, sword_5 = false,
       sword_6 = false;
  bool pick_sword_0 = false, pick_sword_1 = false, pick_sword_2 = false, pick_sword_3 = false, pick_sword_4 = false,
       pick_sword_5 = false, pick_sword_6 = false;
  bool shuriken_0 = false, shuriken_1 = false, shuriken_2 = false, shuriken_3 = false;
  bool pick_shuriken_0 = false, pick_shuriken_1 = false, pick_shuriken_2 = false, pick_shuriken_3 = false;
  bool skin_0 = false, skin_1 = false, skin_2 = false, skin_3 = false;
  bool pick_skin_0 = false, pick_skin_1 = false, pick_skin_2 = false, pick_skin_3 = false;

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

 private:
  void labelOwned(engine::Object* skins, engine::Object* shurikens, engine::Object* swords, const char* word);
};

}  // namespace Velbrin
