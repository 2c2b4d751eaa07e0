/*
 * Holds the fixed price tables for swords, shurikens and skins and hands out the one for a kind by
 * reference.
 */
#include "game/shop/item_catalogue.hpp"

namespace Velbrin {

namespace {

// An item's position here is its index in ItemShop's button and padlock arrays and part of its
// stored owned and picked keys, so reordering entries changes what existing saves refer to.
const std::vector<CatalogueItem> kSwords = {
    {"sword", 0, Currency::none},       {"sword", 3000, Currency::gold},   {"sword", 4000, Currency::gold},
    {"sword", 5000, Currency::gold},    {"sword", 500, Currency::diamond}, {"sword", 700, Currency::diamond},
    {"sword", 1000, Currency::diamond},
};
const std::vector<CatalogueItem> kShurikens = {
    {"shuriken", 0, Currency::none},
    {"shuriken", 100, Currency::diamond},
    {"shuriken", 300, Currency::diamond},
    {"shuriken", 500, Currency::diamond},
};
const std::vector<CatalogueItem> kSkins = {
    {"skin", 0, Currency::none},
    {"skin", 3000, Currency::gold},
    {"skin", 3000, Currency::gold},
    {"skin", 3000, Currency::gold},
};

}  // namespace

const std::vector<CatalogueItem>& catalogue(ItemKind kind) {
  switch (kind) {
    case ItemKind::sword:
      return kSwords;
    case ItemKind::shuriken:
      return kShurikens;
    case ItemKind::skin:
      return kSkins;
  }
  return kSwords;
}

}  // namespace Velbrin
