#include "game/shop/item_catalogue.hpp"

#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {

namespace {

using P = PlayerPrefs_TAG;
using S = ShopManager;

const std::vector<CatalogueItem> kSwords = {
    {"sword", &S::sword_0, &S::pick_sword_0, P::TAG_SWORD_0, P::TAG_PICK_SWORD_0, 0, Currency::none},
    {"sword", &S::sword_1, &S::pick_sword_1, P::TAG_SWORD_1, P::TAG_PICK_SWORD_1, 3000, Currency::gold},
    {"sword", &S::sword_2, &S::pick_sword_2, P::TAG_SWORD_2, P::TAG_PICK_SWORD_2, 4000, Currency::gold},
    {"sword", &S::sword_3, &S::pick_sword_3, P::TAG_SWORD_3, P::TAG_PICK_SWORD_3, 5000, Currency::gold},
    {"sword", &S::sword_4, &S::pick_sword_4, P::TAG_SWORD_4, P::TAG_PICK_SWORD_4, 500, Currency::diamond},
    {"sword", &S::sword_5, &S::pick_sword_5, P::TAG_SWORD_5, P::TAG_PICK_SWORD_5, 700, Currency::diamond},
    {"sword", &S::sword_6, &S::pick_sword_6, P::TAG_SWORD_6, P::TAG_PICK_SWORD_6, 1000, Currency::diamond},
};
const std::vector<CatalogueItem> kShurikens = {
    {"shuriken", &S::shuriken_0, &S::pick_shuriken_0, P::TAG_SHURIKEN_0, P::TAG_PICK_SHURIKEN_0, 0, Currency::none},
    {"shuriken", &S::shuriken_1, &S::pick_shuriken_1, P::TAG_SHURIKEN_1, P::TAG_PICK_SHURIKEN_1, 100, Currency::diamond},
    {"shuriken", &S::shuriken_2, &S::pick_shuriken_2, P::TAG_SHURIKEN_2, P::TAG_PICK_SHURIKEN_2, 300, Currency::diamond},
    {"shuriken", &S::shuriken_3, &S::pick_shuriken_3, P::TAG_SHURIKEN_3, P::TAG_PICK_SHURIKEN_3, 500, Currency::diamond},
};
const std::vector<CatalogueItem> kSkins = {
    {"skin", &S::skin_0, &S::pick_skin_0, P::TAG_SKIN_0, P::TAG_PICK_SKIN_0, 0, Currency::none},
    {"skin", &S::skin_1, &S::pick_skin_1, P::TAG_SKIN_1, P::TAG_PICK_SKIN_1, 3000, Currency::gold},
    {"skin", &S::skin_2, &S::pick_skin_2, P::TAG_SKIN_2, P::TAG_PICK_SKIN_2, 3000, Currency::gold},
    {"skin", &S::skin_3, &S::pick_skin_3, P::TAG_SKIN_3, P::TAG_PICK_SKIN_3, 3000, Currency::gold},
};

}  // namespace

const std::vector<CatalogueItem>& catalogue(ItemKind kind) {
  switch (kind) {
    case ItemKind::sword: return kSwords;
    case ItemKind::shuriken: return kShurikens;
    case ItemKind::skin: return kSkins;
  }
  return kSwords;
}

}  // namespace Velbrin
