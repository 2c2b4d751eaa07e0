/*
 * Puts a yes-or-no question between an item's buy button and the purchase. Ask() checks the item
 * and the balance, remembers the item and opens the panel; Confirm() or Cancel() closes it and
 * clears the memory. The purchase itself runs in the shop through its named "buy_" operation,
 * which checks the balance again.
 */
#include "game/shop/purchase_confirmation.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/score_manager.hpp"
#include "game/shop/item_catalogue.hpp"
#include "game/shop/item_shop.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
struct ItemName {
  ItemKind kind;
  int index;
  const char *english, *indonesian;
};

// "sword_3" -> the kind and index; false for anything else.
bool parseItem(const std::string& item, ItemName& out) {
  const struct {
    const char* prefix;
    ItemKind kind;
    const char *english, *indonesian;
  } kinds[] = {{"sword_", ItemKind::sword, "SWORD", "PEDANG"},
               {"shuriken_", ItemKind::shuriken, "SHURIKEN", "SHURIKEN"},
               {"skin_", ItemKind::skin, "SKIN", "KOSTUM"}};
  for (const auto& k : kinds) {
    // The name must be the prefix plus one character, so this format reaches index 9 at most.
    const std::string prefix = k.prefix;
    if (item.rfind(prefix, 0) != 0 || item.size() != prefix.size() + 1) continue;
    const int index = item.back() - '0';
    // Rejects non-digits as well, since they fall outside the range: 'a' - '0' is 49. "sword_0"
    // fails because item 0 is not for sale, "sword_7" because the table ends at 6.
    if (index < 1 || index >= static_cast<int>(catalogue(k.kind).size())) return false;
    out = {k.kind, index, k.english, k.indonesian};
    return true;
  }
  return false;
}

// 3000 -> "3,000" (English) or "3.000" (Indonesian).
std::string grouped(int n, char separator) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: for 3000, at i = 1 with
    // three left. 500 gets none. Expects a non-negative number, as a minus sign would count as a
    // digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}
}  // namespace

void PurchaseConfirmation::Ask(const std::string& item) {
  ItemName name;
  if (!parseItem(item, name)) {
    logError("PurchaseConfirmation: no item '" + item + "' for sale");
    return;
  }
  const CatalogueItem& forSale = catalogue(name.kind)[name.index];
  const ScoreManager* score = ScoreManager::instance();
  // Without a ScoreManager the balance counts as 0, below any price for sale, so the request goes
  // to the shop, which logs the error.
  const int balance = !score ? 0 : forSale.currency == Currency::gold ? score->CurrentGold : score->CurrentDiamond;
  if (balance < forSale.price) {
    buy(item);  // the shop says what is missing
    return;
  }
  pending_ = item;
  const bool indonesian = GameLanguageManager::language(engine()) == 1;
  const bool gold = forSale.currency == Currency::gold;
  if (question)
    question->text = indonesian ? std::string("BELI ") + name.indonesian + " INI SEHARGA " + grouped(forSale.price, '.') +
                                      (gold ? " EMAS?" : " BERLIAN?")
                                : std::string("BUY THIS ") + name.english + " FOR " + grouped(forSale.price, ',') +
                                      (gold ? " GOLD?" : " DIAMONDS?");
  if (panel) panel->setActive(true);
}

void PurchaseConfirmation::Confirm() {
  // Takes the item and empties pending_ before buying, so a second Confirm() finds nothing and
  // cannot buy twice.
  const std::string item = std::exchange(pending_, {});
  if (panel) panel->setActive(false);
  if (!item.empty()) buy(item);
}

void PurchaseConfirmation::Cancel() {
  pending_.clear();
  if (panel) panel->setActive(false);
}

void PurchaseConfirmation::buy(const std::string& item) {
  // Turns "sword_3" into "buy_sword_3", a name that ItemShop::describe() registers from the
  // catalogue.
  if (!shop || !invokeOperation(*shop, "buy_" + item)) logError("PurchaseConfirmation: the shop cannot sell '" + item + "'");
}

void PurchaseConfirmation::describe(TypeBuilder<PurchaseConfirmation>& type) {
  ENGINE_FIELDS(type, shop, panel, question);
  ENGINE_OPS(type, Ask, Confirm, Cancel);
}

}  // namespace Velbrin
