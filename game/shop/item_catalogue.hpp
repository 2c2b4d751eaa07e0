#pragma once
#include <vector>

#include "game/state/shop_manager.hpp"

namespace Velbrin {

enum class Currency { none, gold, diamond };

// One item for sale (its owned and equipped flags are the ShopManager's): its price.
struct CatalogueItem {
  const char* name;  // the log line's kind word
  int price;
  Currency currency;
};

// The items of a kind, item 0 (free, always owned) first.
const std::vector<CatalogueItem>& catalogue(ItemKind kind);

}  // namespace Velbrin
