/*
 * Shows one sword picture and its matching glow. Both follow the equipped sword, set at creation
 * and refreshed in fixedUpdate() while the shop or home scene is loaded, where it can change.
 */
#include "game/player/sword_change.hpp"

#include "engine/anim/sprite_renderer.hpp"
#include "engine/core/type_registry.hpp"
#include "game/state/shop_manager.hpp"

namespace Velbrin {
using namespace engine;

void SwordChange::onCreate() { showEquipped(); }

void SwordChange::fixedUpdate() {
  if (scenes().isLoaded("shop") || scenes().isLoaded("home")) showEquipped();
}

void SwordChange::showEquipped() {
  show(ShopManager::Instance() ? ShopManager::Instance()->equippedSword() : -1);
}

void SwordChange::show(int shownSword) {
  // An index outside the list, such as the -1 used without a shop, shows sword 0.
  const int sword = shownSword >= 0 && shownSword < static_cast<int>(Sword.size()) ? shownSword : 0;
  if (SwordPick) SwordPick->variant = Sword[sword];
  // Swords 0 to 2 share one glow.
  const Ref<Object>* glows[] = {&particleSword_012, &particleSword_3, &particleSword_4, &particleSword_5,
                                &particleSword_6};
  // Sword 5 gives 3, which is particleSword_5; swords 0, 1 and 2 give 0. The other glows are
  // switched off.
  const int shown = sword <= 2 ? 0 : sword - 2;
  for (int k = 0; k < 5; ++k)
    if (*glows[k]) (*glows[k])->setActive(k == shown);
}

void SwordChange::describe(engine::TypeBuilder<SwordChange>& type) {
  type.fieldList("Sword_", 0, &SwordChange::Sword);
  ENGINE_FIELDS(type, SwordPick, particleSword_012, particleSword_3, particleSword_4, particleSword_5,
                particleSword_6);
}

}  // namespace Velbrin
