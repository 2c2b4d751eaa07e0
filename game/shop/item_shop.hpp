#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "game/shop/item_catalogue.hpp"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace Velbrin {

// The shop screen: buys and equips swords, shurikens and skins, buys stat upgrades for diamonds,
// keeps the item labels, balances, upgrade rows and prices current every frame, and refreshes
// the local state from the cloud when it opens.
class ItemShop : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ItemShop>& type);
  static inline engine::Ref<ItemShop> Instance;

  engine::Ref<engine::Object> scrollItemSword, scrollItemShuriken, scrollItemSkin;
  // Item k's button is "btn_sword_k" in the scene (k from 0).
  std::array<engine::Ref<engine::Button>, 7> btn_sword;
  std::array<engine::Ref<engine::Button>, 4> btn_shuriken, btn_skin;
  // Padlocks over the items not owned yet ("panelSword1" is item 1's); item 0 is always owned.
  std::array<engine::Ref<engine::Object>, 6> panelSword;
  std::array<engine::Ref<engine::Object>, 3> panelShuriken, panelSkin;
  engine::Ref<engine::Object> CanvasDone, CanvasFaiLGold, CanvasFailDM;  // shown by activating them
  engine::Ref<engine::Canvas> CanvasRetryLoad;                           // shown by enabling the canvas
  engine::Ref<engine::Text> textCurrentGold, textCurrentDiamond;
  engine::Ref<engine::Object> CanvasCircleClone;

  // Stat upgrades: the price of each next level (diamonds) and whether level 5 is reached.
  int price_up_hp = 100, price_up_sword = 100, price_up_shuriken = 100, price_up_speed = 100;
  bool UpgradeHpMax = false, UpgradeSwordMax = false, UpgradeShurikenMax = false, UpgradeSpeedMax = false;
  engine::Ref<engine::Button> btn_add_health, btn_add_sword, btn_add_shuriken, btn_add_speed;
  std::vector<engine::Ref<engine::Image>> img_health, img_sword, img_shuriken, img_speed;  // five each
  engine::Ref<engine::Text> text_price_hp, text_price_sword, text_price_shuriken, text_price_speed;
  engine::Ref<engine::Text> text_health, text_sword, text_shuriken, text_speed;
  engine::Ref<engine::Object> CanvasDoneUpgrades;

  void onCreate() override;
  void onStart() override;
  void update() override;

  void changeFuntionifBuyDone();
  void HandleLoadData();
  void CloneCanvasCircleloading(bool enabled);

  void ChangeTextButtonSword() { labelKind(ItemKind::sword, false); }
  void ChangeTextButtonShuriken() { labelKind(ItemKind::shuriken, false); }
  void ChangeTextButtonSkin() { labelKind(ItemKind::skin, false); }
  void ChangeTextButtonSwordIndo() { labelKind(ItemKind::sword, true); }
  void ChangeTextButtonShurikenIndo() { labelKind(ItemKind::shuriken, true); }
  void ChangeTextButtonSkinIndo() { labelKind(ItemKind::skin, true); }
  // Up to six labels each; absent ones are skipped, labels reading another word are left alone.
  static void ChangeTextToBuy(const std::vector<engine::Text*>& labels);    // "BUY"/"BELI" -> "BUY"
  static void ChangeTextToApply(const std::vector<engine::Text*>& labels);  // "IN USE"/"DIPAKAI" -> "APPLY"
  static void ChangeTextToBeli(const std::vector<engine::Text*>& labels);   // "BUY"/"BELI" -> "BELI"
  static void ChangeTextToPakai(const std::vector<engine::Text*>& labels);  // "IN USE"/"DIPAKAI" -> "PAKAI"

  void add_heath();
  void add_swordDmg();
  void add_shurikenDmg();
  void add_Speed();
  void UpdateTextStatValue();
  void CHANGE_COLOR_SLOT_AND_PRICE();
  void UpdateTextPrice();
  void SaveAndUpdate();

  // The item's button, its padlock (null for item 0) and its label.
  engine::Button* itemButton(ItemKind kind, int index) const;
  engine::Object* padlock(ItemKind kind, int index) const;

 private:
  enum class Stat { health, sword, shuriken, speed };
  struct UpgradeRow;
  UpgradeRow row(Stat stat);

  void buy(ItemKind kind, int index);
  void use(ItemKind kind, int index);
  void equipOnly(ItemKind kind, int index);
  void unlock(ItemKind kind, int index);
  void labelKind(ItemKind kind, bool indonesian);
  void buyLevel(Stat stat);
  void refreshRow(Stat stat);
};

}  // namespace Velbrin
