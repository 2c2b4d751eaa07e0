/*
 * Overrides the menu hero's look with tried-on items and drops them when the equipment changes.
 * Each frame, and before each try, the equipped sword and skin are compared with those last seen.
 */
#include "game/player/hero_preview.hpp"

#include "engine/core/type_registry.hpp"
#include "game/player/skin_color_player.hpp"
#include "game/player/skin_colours.hpp"
#include "game/player/sword_change.hpp"
#include "game/state/shop_manager.hpp"

namespace Velbrin {
using namespace engine;

// The equipment check runs first; otherwise a change not yet noticed would wipe this new try in
// the next lateUpdate.
void HeroPreview::TrySword(int sword) {
  forgetTriesWhenEquipmentChanges();
  triedSword_ = sword;
}

void HeroPreview::TrySkin(int tried) {
  forgetTriesWhenEquipmentChanges();
  triedSkin_ = tried;
}

void HeroPreview::lateUpdate() {
  forgetTriesWhenEquipmentChanges();
  if (triedSword_ >= 0 && look) look->show(triedSword_);
  if (triedSkin_ >= 0 && skin) skin->tint(skinColour(triedSkin_));
}

void HeroPreview::forgetTriesWhenEquipmentChanges() {
  ShopManager* shop = ShopManager::Instance();
  const int sword = shop ? shop->equippedSword() : -1, worn = shop ? shop->equippedSkin() : -1;
  if (sword == equippedSword_ && worn == equippedSkin_) return;
  // The first check only records what is equipped; -2 differs from every state seen later,
  // including -1 for none.
  if (equippedSword_ != -2) {
    // Show what was just bought or equipped at once (the look's own refresh runs per physics step).
    triedSword_ = triedSkin_ = -1;
    if (look) look->show(sword);
    if (skin) skin->tint(skinColour(worn));
  }
  equippedSword_ = sword;
  equippedSkin_ = worn;
}

void HeroPreview::describe(engine::TypeBuilder<HeroPreview>& type) {
  ENGINE_FIELDS(type, look, skin);
  ENGINE_OPS(type, TrySword, TrySkin);
}

}  // namespace Velbrin
