/*
 * Keeps the words on the item buttons in step with the equipped item and the language.
 * ItemShop::update() calls labelKind() once per kind each frame; it marks the equipped item's
 * label and passes the remaining labels to the word replacers. Those work on the text currently
 * shown, so a label's present word decides what it becomes.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shop/item_catalogue.hpp"
#include "game/shop/item_shop.hpp"
#include "game/state/shop_manager.hpp"

// The item buttons' labels: the equipped item's "IN USE" / "DIPAKAI", the others' buy or apply word.

namespace Velbrin {

namespace {

// Matches whole texts only and skips null labels, so callers can pass a list with gaps.
void replaceWords(const std::vector<engine::Text*>& labels, const char* a, const char* b, const char* to) {
  for (engine::Text* t : labels)
    if (t && (t->text == a || t->text == b)) t->text = to;
}

}  // namespace

void ItemShop::labelKind(ItemKind kind, bool indonesian) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  const std::vector<CatalogueItem>& list = catalogue(kind);
  std::vector<engine::Text*> labels;
  int equipped = -1;
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    engine::Button* b = itemButton(kind, k);
    // A missing button or text still adds a null entry, so that labels[k] stays item k's label.
    labels.push_back(b ? b->object().getComponentInChildren<engine::Text>(true) : nullptr);
    // If several items are flagged as picked, the lowest index wins.
    if (equipped < 0 && shop->picked(kind)[k]) equipped = k;
  }
  if (equipped < 0) return;
  if (labels[equipped]) labels[equipped]->text = indonesian ? "DIPAKAI" : "IN USE";
  // The equipped label must leave the list before the replacers run: they would turn its "IN USE"
  // straight into "APPLY". With item 2 equipped, labels 0, 1, 3 and up remain.
  labels.erase(labels.begin() + equipped);
  if (indonesian) {
    ChangeTextToBeli(labels);
    ChangeTextToPakai(labels);
  } else {
    ChangeTextToBuy(labels);
    ChangeTextToApply(labels);
  }
}

void ItemShop::ChangeTextToBuy(const std::vector<engine::Text*>& labels) {
  replaceWords(labels, "BUY", "BELI", "BUY");
}
void ItemShop::ChangeTextToBeli(const std::vector<engine::Text*>& labels) {
  replaceWords(labels, "BUY", "BELI", "BELI");
}
void ItemShop::ChangeTextToApply(const std::vector<engine::Text*>& labels) {
  replaceWords(labels, "IN USE", "DIPAKAI", "APPLY");
}
void ItemShop::ChangeTextToPakai(const std::vector<engine::Text*>& labels) {
  replaceWords(labels, "IN USE", "DIPAKAI", "PAKAI");
}

}  // namespace Velbrin
