#include "game/shop/item_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/progress/loading/canvas_circle_loading.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/shop_manager.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

namespace {

enum class Currency { none, gold, diamond };

struct Item {
  const char* name;  // the log line's kind word
  bool ShopManager::*owned;
  bool ShopManager::*picked;
  const char* ownedKey;
  const char* pickedKey;
  int price;
  Currency currency;
};

using S = ShopManager;

const std::vector<Item> kSwords = {
    {"sword", &S::sword_0, &S::pick_sword_0, P::TAG_SWORD_0, P::TAG_PICK_SWORD_0, 0, Currency::none},
    {"sword", &S::sword_1, &S::pick_sword_1, P::TAG_SWORD_1, P::TAG_PICK_SWORD_1, 3000, Currency::gold},
    {"sword", &S::sword_2, &S::pick_sword_2, P::TAG_SWORD_2, P::TAG_PICK_SWORD_2, 4000, Currency::gold},
    {"sword", &S::sword_3, &S::pick_sword_3, P::TAG_SWORD_3, P::TAG_PICK_SWORD_3, 5000, Currency::gold},
    {"sword", &S::sword_4, &S::pick_sword_4, P::TAG_SWORD_4, P::TAG_PICK_SWORD_4, 500, Currency::diamond},
    {"sword", &S::sword_5, &S::pick_sword_5, P::TAG_SWORD_5, P::TAG_PICK_SWORD_5, 700, Currency::diamond},
    {"sword", &S::sword_6, &S::pick_sword_6, P::TAG_SWORD_6, P::TAG_PICK_SWORD_6, 1000, Currency::diamond},
};
const std::vector<Item> kShurikens = {
    {"shuriken", &S::shuriken_0, &S::pick_shuriken_0, P::TAG_SHURIKEN_0, P::TAG_PICK_SHURIKEN_0, 0, Currency::none},
    {"shuriken", &S::shuriken_1, &S::pick_shuriken_1, P::TAG_SHURIKEN_1, P::TAG_PICK_SHURIKEN_1, 100, Currency::diamond},
    {"shuriken", &S::shuriken_2, &S::pick_shuriken_2, P::TAG_SHURIKEN_2, P::TAG_PICK_SHURIKEN_2, 300, Currency::diamond},
    {"shuriken", &S::shuriken_3, &S::pick_shuriken_3, P::TAG_SHURIKEN_3, P::TAG_PICK_SHURIKEN_3, 500, Currency::diamond},
};
const std::vector<Item> kSkins = {
    {"skin", &S::skin_0, &S::pick_skin_0, P::TAG_SKIN_0, P::TAG_PICK_SKIN_0, 0, Currency::none},
    {"skin", &S::skin_1, &S::pick_skin_1, P::TAG_SKIN_1, P::TAG_PICK_SKIN_1, 3000, Currency::gold},
    {"skin", &S::skin_2, &S::pick_skin_2, P::TAG_SKIN_2, P::TAG_PICK_SKIN_2, 3000, Currency::gold},
    {"skin", &S::skin_3, &S::pick_skin_3, P::TAG_SKIN_3, P::TAG_PICK_SKIN_3, 3000, Currency::gold},
};

const std::vector<Item>& items(ItemKind kind) {
  switch (kind) {
    case ItemKind::sword: return kSwords;
    case ItemKind::shuriken: return kShurikens;
    case ItemKind::skin: return kSkins;
  }
  return kSwords;
}

void playAudio(int id) {
  if (AudioForCanvas::instance) AudioForCanvas::instance->playAudio(id);
}

void requestCloudSave() {
  if (GPG_CloudSaveData::instance) GPG_CloudSaveData::instance->SaveData();
}

void show(const engine::Ref<engine::Object>& o) {
  if (o) o->setActive(true);
}

void setText(const engine::Ref<engine::Text>& t, std::string s) {
  if (t) t->text = std::move(s);
}

void replaceWords(const std::vector<engine::Text*>& labels, const char* a, const char* b, const char* to) {
  for (engine::Text* t : labels)
    if (t && (t->text == a || t->text == b)) t->text = to;
}

// The default text of a float: the shortest decimal that reads back the same ("7.4", "9").
std::string floatText(float v) { return engine::shortestText(v); }

}  // namespace

engine::Button* ItemShop::itemButton(ItemKind kind, int index) const {
  switch (kind) {
    case ItemKind::sword: return btn_sword[index].get();
    case ItemKind::shuriken: return btn_shuriken[index].get();
    case ItemKind::skin: return btn_skin[index].get();
  }
  return nullptr;
}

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
  if (!Instance) Instance = this;
  if (ScoreManager* score = ScoreManager::instance()) score->LoadScore();
  changeFuntionifBuyDone();
  SoundBackgroundManager::UnpauseBGMenu();
}

void ItemShop::onStart() { HandleLoadData(); }

void ItemShop::changeFuntionifBuyDone() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::logError("ItemShop: no ShopManager, so owned items cannot be shown");
    return;
  }
  for (ItemKind kind : {ItemKind::skin, ItemKind::shuriken, ItemKind::sword}) {
    const std::vector<Item>& list = items(kind);
    for (int k = 1; k < static_cast<int>(list.size()); ++k)
      if (shop->*list[k].owned) unlock(kind, k);
  }
}

// The padlock goes and the button equips the item from now on.
void ItemShop::unlock(ItemKind kind, int index) {
  if (engine::Object* lock = padlock(kind, index)) engine::destroy(lock);
  if (engine::Button* button = itemButton(kind, index)) {
    engine::Ref<ItemShop> self = this;
    button->onClick.addListener([self, kind, index] {
      if (self) self->use(kind, index);
    });
  }
}

void ItemShop::equipOnly(ItemKind kind, int index) {
  ShopManager* shop = ShopManager::Instance();
  const std::vector<Item>& list = items(kind);
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    shop->*list[k].picked = k == index;
    settings().setInt(list[k].pickedKey, k == index ? 1 : 0);
  }
}

void ItemShop::buy(ItemKind kind, int index) {
  ShopManager* shop = ShopManager::Instance();
  ScoreManager* score = ScoreManager::instance();
  if (!shop || !score) {
    engine::logError("ItemShop: no ShopManager or ScoreManager, so nothing can be bought");
    return;
  }
  const Item& item = items(kind)[index];
  int& balance = item.currency == Currency::gold ? score->CurrentGold : score->CurrentDiamond;
  if (balance < item.price) {
    show(item.currency == Currency::gold ? CanvasFaiLGold : CanvasFailDM);
    playAudio(1);
  } else {
    equipOnly(kind, index);
    unlock(kind, index);
    shop->*item.owned = true;
    settings().setInt(item.ownedKey, 1);
    show(CanvasDone);
    playAudio(0);
    balance -= item.price;
    engine::log(std::string(item.name) + " " + std::to_string(index));
  }
  requestCloudSave();
}

void ItemShop::use(ItemKind kind, int index) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::logError("ItemShop: no ShopManager, so nothing can be equipped");
    return;
  }
  const Item& item = items(kind)[index];
  equipOnly(kind, index);
  if (index == 0) {
    shop->*item.owned = true;
    settings().setInt(item.ownedKey, 1);
  }
  engine::log(std::string(item.name) + " " + std::to_string(index));
  // The third sword has never asked for a save of its own; the next save carries it.
  if (kind == ItemKind::sword && index == 3) return;
  requestCloudSave();
}

void ItemShop::HandleLoadData() {
  if (GPG_CloudSaveData::isAuthenticated()) {
    CloneCanvasCircleloading(true);
    NetworkManager::CheckInternet(CanvasRetryLoad, [](bool) {});
  }
  if (!GPG_CloudSaveData::instance) return;
  engine::Ref<ItemShop> self = this;
  GPG_CloudSaveData::instance->LoadData([self](bool ok) {
    if (ok && self && self->CanvasCircleClone) self->CanvasCircleClone->setActive(false);
  });
}

void ItemShop::CloneCanvasCircleloading(bool enabled) { CanvasCircleClone = Velbrin::CloneCanvasCircleloading(enabled); }

void ItemShop::update() {
  if (CanvasRetryLoad && CanvasRetryLoad->isActiveAndEnabled() && CanvasCircleClone)
    CanvasCircleClone->setActive(false);
  if (ScoreManager* score = ScoreManager::instance()) {
    setText(textCurrentDiamond, std::to_string(score->CurrentDiamond));
    setText(textCurrentGold, std::to_string(score->CurrentGold));
  }
  ShopManager* shop = ShopManager::Instance();
  if (shop) {
    if (GameLanguageManager::language() != 0) {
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
  CHANGE_COLOR_SLOT_AND_PRICE();
  UpdateTextPrice();
}

void ItemShop::labelKind(ItemKind kind, bool indonesian) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  const std::vector<Item>& list = items(kind);
  std::vector<engine::Text*> labels;
  int equipped = -1;
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    engine::Button* b = itemButton(kind, k);
    labels.push_back(b ? b->object().getComponentInChildren<engine::Text>(true) : nullptr);
    if (equipped < 0 && shop->*list[k].picked) equipped = k;
  }
  if (equipped < 0) return;
  if (labels[equipped]) labels[equipped]->text = indonesian ? "DIPAKAI" : "IN USE";
  labels.erase(labels.begin() + equipped);
  if (indonesian) {
    ChangeTextToBeli(labels);
    ChangeTextToPakai(labels);
  } else {
    ChangeTextToBuy(labels);
    ChangeTextToApply(labels);
  }
}

void ItemShop::ChangeTextToBuy(const std::vector<engine::Text*>& labels) { replaceWords(labels, "BUY", "BELI", "BUY"); }
void ItemShop::ChangeTextToBeli(const std::vector<engine::Text*>& labels) { replaceWords(labels, "BUY", "BELI", "BELI"); }
void ItemShop::ChangeTextToApply(const std::vector<engine::Text*>& labels) {
  replaceWords(labels, "IN USE", "DIPAKAI", "APPLY");
}
void ItemShop::ChangeTextToPakai(const std::vector<engine::Text*>& labels) {
  replaceWords(labels, "IN USE", "DIPAKAI", "PAKAI");
}

// One stat's upgrade state: its value in steps of 20 (speed: 0.4), its row and price on screen.
struct ItemShop::UpgradeRow {
  int* amount = nullptr;    // health and damage additions
  float* speed = nullptr;   // the speed addition
  int& price;
  bool& max;
  engine::Ref<engine::Button>& button;
  std::vector<engine::Ref<engine::Image>>& segments;
  engine::Ref<engine::Text>& priceText;

  bool atMax() const { return amount ? *amount >= 100 : *speed >= 2.0f; }
  void step() {
    if (amount) *amount += 20;
    else *speed += 0.4f;
  }
  // 0 to 5 for the values the steps reach, -1 for any other value.
  int level() const {
    if (amount) return *amount >= 0 && *amount <= 100 && *amount % 20 == 0 ? *amount / 20 : -1;
    static const float kLevels[] = {0.0f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f};
    for (int n = 0; n < 6; ++n)
      if (*speed == kLevels[n]) return n;
    return -1;
  }
};

ItemShop::UpgradeRow ItemShop::row(Stat stat) {
  Stats_Manager* s = Stats_Manager::instance();
  switch (stat) {
    case Stat::health:
      return {&s->tambahan_health, nullptr, price_up_hp, UpgradeHpMax, btn_add_health, img_health, text_price_hp};
    case Stat::sword:
      return {&s->tambahan_swordDamage, nullptr, price_up_sword, UpgradeSwordMax, btn_add_sword, img_sword,
              text_price_sword};
    case Stat::shuriken:
      return {&s->tambahan_ShurikenDamage, nullptr, price_up_shuriken, UpgradeShurikenMax, btn_add_shuriken,
              img_shuriken, text_price_shuriken};
    case Stat::speed:
      break;
  }
  return {nullptr, &s->tambahan_speed, price_up_speed, UpgradeSpeedMax, btn_add_speed, img_speed, text_price_speed};
}

void ItemShop::add_heath() { buyLevel(Stat::health); }
void ItemShop::add_swordDmg() { buyLevel(Stat::sword); }
void ItemShop::add_shurikenDmg() { buyLevel(Stat::shuriken); }
void ItemShop::add_Speed() { buyLevel(Stat::speed); }

void ItemShop::buyLevel(Stat stat) {
  ScoreManager* score = ScoreManager::instance();
  if (!Stats_Manager::instance() || !score) {
    engine::logError("ItemShop: no Stats_Manager or ScoreManager, so no upgrade can be bought");
    return;
  }
  UpgradeRow r = row(stat);
  if (!r.atMax()) {
    if (score->CurrentDiamond < r.price) {
      show(CanvasFailDM);
      playAudio(1);
    } else {
      r.step();
      score->CurrentDiamond -= r.price;
      playAudio(0);
      setText(r.priceText, std::to_string(r.price));
      show(CanvasDoneUpgrades);
    }
  }
  requestCloudSave();
}

void ItemShop::refreshRow(Stat stat) {
  static const engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1};
  UpgradeRow r = row(stat);
  const int n = r.level();
  if (n < 0) return;
  auto paint = [&r](int count, engine::Color c) {
    for (int k = 0; k < count && k < static_cast<int>(r.segments.size()); ++k)
      if (r.segments[k]) r.segments[k]->color = c;
  };
  if (n == 0) {
    r.price = 100;
    r.max = false;
    if (r.button) r.button->interactable = true;
    paint(5, kWhite);
  } else if (n < 5) {
    paint(n, kGreen);
    r.price = 100 * (n + 1);
  } else {
    r.max = true;
    if (r.button) r.button->interactable = false;
    paint(5, kGreen);
  }
}

void ItemShop::CHANGE_COLOR_SLOT_AND_PRICE() {
  if (!Stats_Manager::instance()) return;
  for (Stat s : {Stat::health, Stat::sword, Stat::shuriken, Stat::speed}) refreshRow(s);
}

void ItemShop::UpdateTextPrice() {
  auto price = [](bool max, int p) { return max ? std::string("max") : std::to_string(p); };
  setText(text_price_hp, price(UpgradeHpMax, price_up_hp));
  setText(text_price_sword, price(UpgradeSwordMax, price_up_sword));
  setText(text_price_shuriken, price(UpgradeShurikenMax, price_up_shuriken));
  setText(text_price_speed, price(UpgradeSpeedMax, price_up_speed));
}

void ItemShop::UpdateTextStatValue() {
  Stats_Manager* s = Stats_Manager::instance();
  const int language = GameLanguageManager::language();
  if (!s || (language != 0 && language != 1)) return;
  const bool indo = language == 1;
  auto range = [](int lo, int hi) { return std::to_string(lo) + " - " + std::to_string(hi); };
  setText(text_health, std::string(indo ? "DARAH :    " : "HEALTH :    ") + std::to_string(s->current_hp));
  setText(text_sword, std::string(indo ? "PEDANG  :    " : "SWORD  :    ") + range(s->min_sword_dmg, s->max_sword_dmg));
  setText(text_shuriken, "SHURIKEN  :    " + range(s->min_shuriken_dmg, s->max_shuriken_dmg));
  setText(text_speed, std::string(indo ? "KECEPATAN  :    " : "SPEED  :    ") + floatText(s->current_speed));
}

void ItemShop::SaveAndUpdate() {
  UpdateTextStatValue();
  if (Stats_Manager* s = Stats_Manager::instance()) {
    s->GetCurrentStat();
    s->SaveStat();
  }
}

void ItemShop::describe(engine::TypeBuilder<ItemShop>& type) {
  ENGINE_FIELDS(type, scrollItemSword, scrollItemShuriken, scrollItemSkin);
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
    const std::vector<Item>& list = items(kind);
    for (int k = 1; k < static_cast<int>(list.size()); ++k)
      type.op("buy_" + std::string(list[k].name) + "_" + std::to_string(k), &ItemShop::buy, kind, k);
  }
  for (ItemKind kind : {ItemKind::sword, ItemKind::shuriken, ItemKind::skin}) {
    const std::vector<Item>& list = items(kind);
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
      type.op("use_" + std::string(list[k].name) + "_" + std::to_string(k), &ItemShop::use, kind, k);
  }
  ENGINE_OPS(type, add_heath, add_swordDmg, add_shurikenDmg, add_Speed);
}

}  // namespace Velbrin
