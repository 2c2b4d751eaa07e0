/*
 * Runs the item side of the shop screen: unlocking, buying, equipping and the per-frame refresh.
 * On creation it loads the balances and turns the buttons of owned items into equip buttons; on
 * start it asks the cloud for saved data. Purchases and equips change the ShopManager's flags in
 * memory and the settings store side by side, inside a transaction, and then usually request a
 * cloud save. The screen is not told about changes: update() rereads the managers each frame and
 * rewrites labels, balances and prices.
 */
#include "game/shop/item_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/progress/loading/canvas_circle_loading.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/item_catalogue.hpp"
#include "game/shop/shop_screen_helpers.hpp"
#include "game/state/shop_manager.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using engine::settings;
using namespace shop_screen;

// The index goes straight into a fixed-size array, so the catalogue tables and these arrays must
// keep matching sizes: seven swords, four shurikens, four skins.
engine::Button* ItemShop::itemButton(ItemKind kind, int index) const {
  switch (kind) {
    case ItemKind::sword: return btn_sword[index].get();
    case ItemKind::shuriken: return btn_shuriken[index].get();
    case ItemKind::skin: return btn_skin[index].get();
  }
  return nullptr;
}

// The padlock arrays begin at item 1, so item k's lock sits at k - 1: sword 3 uses panelSword[2].
// Item 0 has none, so callers must accept null.
engine::Object* ItemShop::padlock(ItemKind kind, int index) const {
  if (index == 0) return nullptr;
  switch (kind) {
    case ItemKind::sword: return panelSword[index - 1].get();
    case ItemKind::shuriken: return panelShuriken[index - 1].get();
    case ItemKind::skin: return panelSkin[index - 1].get();
  }
  return nullptr;
}

void ItemShop::onCreate() {
  // The first shop created keeps the static reference while it lives; PanelBuyUpgradeController
  // reads the upgrade prices through it.
  if (!Instance) Instance = this;
  if (ScoreManager* score = ScoreManager::instance()) score->LoadScore();
  changeFuntionifBuyDone();
  SoundBackgroundManager::resumeMenu(engine());
}

void ItemShop::onStart() { HandleLoadData(); }

void ItemShop::changeFuntionifBuyDone() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::logError("ItemShop: no ShopManager, so owned items cannot be shown");
    return;
  }
  for (ItemKind kind : {ItemKind::skin, ItemKind::shuriken, ItemKind::sword}) {
    const std::vector<CatalogueItem>& list = catalogue(kind);
    // Starts at 1 because item 0 has no padlock to remove.
    for (int k = 1; k < static_cast<int>(list.size()); ++k)
      if (shop->owned(kind)[k]) unlock(kind, k);
  }
}

// The padlock goes and the button equips the item from now on.
void ItemShop::unlock(ItemKind kind, int index) {
  if (engine::Object* lock = padlock(kind, index)) destroy(lock);
  if (engine::Button* button = itemButton(kind, index)) {
    // The listener holds a reference that it tests before use, since the click comes long after
    // this call has returned.
    engine::Ref<ItemShop> self = this;
    button->onClick.addListener([self, kind, index] {
      if (self) self->use(kind, index);
    });
  }
}

// Rewrites the flag of each item of the kind rather than just the old and new ones, so exactly one
// ends up picked whatever the state was before. Memory and store get the same values. The caller
// must have checked that the ShopManager exists, and should hold a transaction so the series of
// writes lands as one.
void ItemShop::equipOnly(ItemKind kind, int index) {
  ShopManager* shop = ShopManager::Instance();
  const std::vector<CatalogueItem>& list = catalogue(kind);
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    shop->picked(kind)[k] = k == index;
    settings(engine()).setInt(ShopManager::pickedKey(kind, k), k == index ? 1 : 0);
  }
}

void ItemShop::buy(ItemKind kind, int index) {
  ShopManager* shop = ShopManager::Instance();
  ScoreManager* score = ScoreManager::instance();
  if (!shop || !score) {
    engine::logError("ItemShop: no ShopManager or ScoreManager, so nothing can be bought");
    return;
  }
  const CatalogueItem& item = catalogue(kind)[index];
  // A reference, so the subtraction below changes the ScoreManager's own field, which Save() then
  // writes. A balance equal to the price is enough: 3000 gold buys a 3000 gold sword and leaves 0.
  int& balance = item.currency == Currency::gold ? score->CurrentGold : score->CurrentDiamond;
  if (balance < item.price) {
    show(item.currency == Currency::gold ? CanvasFaiLGold : CanvasFailDM);
    playAudio(1);
  } else {
    // The item, its equipping and its price reach the store together: a kill in between can
    // leave neither a free item nor a paid-for one missing.
    engine::SettingsStore::Transaction purchase(settings(engine()));
    equipOnly(kind, index);
    unlock(kind, index);
    shop->owned(kind)[index] = true;
    settings(engine()).setInt(ShopManager::ownedKey(kind, index), 1);
    show(CanvasDone);
    playAudio(0);
    balance -= item.price;
    score->Save();
    engine::log(std::string(item.name) + " " + std::to_string(index));
  }
  // Placed after the purchase block, so the transaction has already ended when the save is
  // requested. A refused purchase reaches this line too.
  requestCloudSave();
}

void ItemShop::use(ItemKind kind, int index) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::logError("ItemShop: no ShopManager, so nothing can be equipped");
    return;
  }
  const CatalogueItem& item = catalogue(kind)[index];
  {
    engine::SettingsStore::Transaction change(settings(engine()));  // never nothing equipped, never two
    equipOnly(kind, index);
    // Item 0 has no buy operation, so its owned flag is set here, when it is equipped.
    if (index == 0) {
      shop->owned(kind)[index] = true;
      settings(engine()).setInt(ShopManager::ownedKey(kind, index), 1);
    }
  }
  engine::log(std::string(item.name) + " " + std::to_string(index));
  // The third sword has never asked for a save of its own; the next save carries it.
  if (kind == ItemKind::sword && index == 3) return;
  requestCloudSave();
}

void ItemShop::HandleLoadData() {
  // The loading circle and the connection check are for signed-in players; the load below is
  // requested whenever the cloud save object exists.
  if (GPG_CloudSaveData::isAuthenticated(engine())) {
    CloneCanvasCircleloading(true);
    NetworkManager::CheckInternet(CanvasRetryLoad, [](bool) {});
  }
  if (!GPG_CloudSaveData::instance) return;
  engine::Ref<ItemShop> self = this;
  // The answer may come after the shop is gone, hence the test of self. A failed load leaves the
  // circle showing; update() hides it once the retry canvas is active.
  GPG_CloudSaveData::instance->LoadData([self](bool ok) {
    if (ok && self && self->CanvasCircleClone) self->CanvasCircleClone->setActive(false);
  });
}

void ItemShop::CloneCanvasCircleloading(bool enabled) { CanvasCircleClone = Velbrin::CloneCanvasCircleloading(engine(), enabled); }

void ItemShop::update() {
  if (CanvasRetryLoad && CanvasRetryLoad->isActiveAndEnabled() && CanvasCircleClone)
    CanvasCircleClone->setActive(false);
  if (ScoreManager* score = ScoreManager::instance()) {
    setText(textCurrentDiamond, std::to_string(score->CurrentDiamond));
    setText(textCurrentGold, std::to_string(score->CurrentGold));
  }
  ShopManager* shop = ShopManager::Instance();
  if (shop) {
    // Language 0 is English; any other value takes the Indonesian labels.
    if (GameLanguageManager::language(engine()) != 0) {
      shop->UpdateTextUI_INDONESIA(scrollItemSkin.get(), scrollItemShuriken.get(), scrollItemSword.get());
      ChangeTextButtonSwordIndo();
      ChangeTextButtonShurikenIndo();
      ChangeTextButtonSkinIndo();
    } else {
      shop->UpdateTextUI_ENGLISH(scrollItemSkin.get(), scrollItemShuriken.get(), scrollItemSword.get());
      ChangeTextButtonSword();
      ChangeTextButtonShuriken();
      ChangeTextButtonSkin();
    }
  }
  SaveAndUpdate();
  // The order matters: this derives the upgrade prices and max flags from the stat values, and
  // UpdateTextPrice() then prints them.
  CHANGE_COLOR_SLOT_AND_PRICE();
  UpdateTextPrice();
}

void ItemShop::describe(engine::TypeBuilder<ItemShop>& type) {
  ENGINE_FIELDS(type, scrollItemSword, scrollItemShuriken, scrollItemSkin);
  // The number is the suffix of the first field name: buttons count from btn_sword_0, padlocks
  // from panelSword1, matching the k - 1 in padlock().
  type.fieldList("btn_sword_", 0, &ItemShop::btn_sword)
      .fieldList("btn_shuriken_", 0, &ItemShop::btn_shuriken)
      .fieldList("btn_skin_", 0, &ItemShop::btn_skin)
      .fieldList("panelSword", 1, &ItemShop::panelSword)
      .fieldList("panelShuriken", 1, &ItemShop::panelShuriken)
      .fieldList("panelSkin", 1, &ItemShop::panelSkin);
  ENGINE_FIELDS(type,
      CanvasDone, CanvasFaiLGold, CanvasFailDM, CanvasRetryLoad, textCurrentGold, textCurrentDiamond,
      btn_add_health, btn_add_sword, btn_add_shuriken, btn_add_speed, img_health, img_sword, img_shuriken,
      img_speed, text_price_hp, text_price_sword, text_price_shuriken, text_price_speed, text_health,
      text_sword, text_shuriken, text_speed, CanvasDoneUpgrades);
  // "buy_sword_1" .. and "use_sword_0" ..: one operation per item of each table.
  for (ItemKind kind : {ItemKind::sword, ItemKind::shuriken, ItemKind::skin}) {
    // The operation name is built from the catalogue's name field, and PurchaseConfirmation calls
    // it by that text, such as "buy_sword_3". Renaming a catalogue item therefore breaks the call.
    // Item 0 is free and gets no buy operation, only a use one.
    const std::vector<CatalogueItem>& list = catalogue(kind);
    for (int k = 1; k < static_cast<int>(list.size()); ++k)
      type.op("buy_" + std::string(list[k].name) + "_" + std::to_string(k), &ItemShop::buy, kind, k);
  }
  for (ItemKind kind : {ItemKind::sword, ItemKind::shuriken, ItemKind::skin}) {
    const std::vector<CatalogueItem>& list = catalogue(kind);
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
      type.op("use_" + std::string(list[k].name) + "_" + std::to_string(k), &ItemShop::use, kind, k);
  }
  ENGINE_OPS(type, add_heath, add_swordDmg, add_shurikenDmg, add_Speed);
}

}  // namespace Velbrin
