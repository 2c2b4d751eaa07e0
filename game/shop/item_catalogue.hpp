#pragma once
#include <vector>

#include "game/state/shop_manager.hpp"

namespace Velbrin {

// The three kinds of equipment the shop sells; swords have seven items, the others four.
enum class ItemKind : int { sword = 0, shuriken = 1, skin = 2 };

enum class Currency { none, gold, diamond };

// One item for sale: where its owned and equipped flags live and are stored, and its price.
struct CatalogueItem {
  const char* name;  // the log line's kind word
  bool ShopManager::*owned;
  bool ShopManager::*picked;
  const char* ownedKey;
  const char* pickedKey;
  int price;
  Currency currency;
};

// The items of a kind, item 0 (free, always owned) first.
const std::vector<CatalogueItem>& catalogue(ItemKind kind);

}  // namespace Velbrin
