/*
 * Sells stat upgrades for diamonds and draws their rows. The stat additions held by Stats_Manager
 * are the source of truth: a purchase raises one by a step, and the per-frame refresh works the
 * level, price, max flag and segment colours back out of it. One UpgradeRow ties a stat's value to
 * its widgets, so the same code serves the four stats. The confirmation panels read the resulting
 * price fields from the shop.
 */
#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/item_shop.hpp"
#include "game/shop/shop_screen_helpers.hpp"
#include "game/state/stats_manager.hpp"
#include "game/ui/game_language_manager.hpp"

// The stat upgrades bought for diamonds: the four rows, their prices and the stat texts.

namespace Velbrin {
using namespace shop_screen;

namespace {

// The default text of a float: the shortest decimal that reads back the same ("7.4", "9").
std::string floatText(float v) { return engine::shortestText(v); }

}  // namespace

// One stat's upgrade state: its value in steps of 20 (speed: 0.4), its row and price on screen.
struct ItemShop::UpgradeRow {
  // Exactly one of amount and speed is set; the methods below test amount and otherwise
  // dereference speed.
  int* amount = nullptr;    // health and damage additions
  float* speed = nullptr;   // the speed addition
  int& price;
  bool& max;
  engine::Ref<engine::Button>& button;
  std::vector<engine::Ref<engine::Image>>& segments;
  engine::Ref<engine::Text>& priceText;

  // Five steps reach the limit: 5 x 20 = 100, or 5 x 0.4 = 2.0 for speed.
  bool atMax() const { return amount ? *amount >= 100 : *speed >= 2.0f; }
  void step() {
    if (amount) *amount += 20;
    else *speed += 0.4f;
  }
  // 0 to 5 for the values the steps reach, -1 for any other value.
  int level() const {
    // 60 gives level 3; 50 is no multiple of 20 and gives -1.
    if (amount) return *amount >= 0 && *amount <= 100 && *amount % 20 == 0 ? *amount / 20 : -1;
    // Exact comparison works because adding 0.4f repeatedly from 0 rounds to these very float
    // values. A different step size needs a new table.
    static const float kLevels[] = {0.0f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f};
    for (int n = 0; n < 6; ++n)
      if (*speed == kLevels[n]) return n;
    return -1;
  }
};

// The row points into Stats_Manager and this shop, so writes through it change the live values.
// Stats_Manager must exist: it is dereferenced here without a test, and both callers check it
// first. Build a row, use it and drop it rather than storing it.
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
  // The price was set by the last refreshRow(). With a health addition of 40 (level 2) it is 300:
  // a player with 350 diamonds goes to 60 and keeps 50, and the next refresh sets the price to
  // 400.
  UpgradeRow r = row(stat);
  if (!r.atMax()) {
    if (score->CurrentDiamond < r.price) {
      show(CanvasFailDM);
      playAudio(1);
    } else {
      // The level and its price reach the store together.
      engine::SettingsStore::Transaction purchase(engine::settings(engine()));
      r.step();
      score->CurrentDiamond -= r.price;
      Stats_Manager::instance()->SaveStat();
      score->Save();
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
  // A value off the steps leaves the row's price, flag and colours as they were.
  if (n < 0) return;
  auto paint = [&r](int count, engine::Color c) {
    // Bounded by the list's real size and tolerant of null entries, so a row with fewer than five
    // images still works.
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
    // The price of the next level: level 1 asks 200, level 4 asks 500.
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
  const int language = GameLanguageManager::language(engine());
  // Unlike the item labels, these texts change only for languages 0 and 1; for any other value
  // they keep what they show.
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

}  // namespace Velbrin
