#include "game/player/sword_change.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "game/state/shop_manager.hpp"

namespace Velbrin {
using namespace engine;

void SwordChange::onCreate() { showEquipped(); }

void SwordChange::fixedUpdate() {
  if (scenes().isLoaded("shop") || scenes().isLoaded("home")) showEquipped();
}

void SwordChange::showEquipped() {
  const int equipped = ShopManager::Instance() ? ShopManager::Instance()->equippedSword() : -1;
  const std::string* pictures[] = {&Sword_0, &Sword_1, &Sword_2, &Sword_3, &Sword_4, &Sword_5, &Sword_6};
  const int sword = equipped >= 0 && equipped <= 6 ? equipped : 0;
  if (SwordPick) SwordPick->sprite = *pictures[sword];
  // Swords 0 to 2 share one glow.
  const Ref<Object>* glows[] = {&particleSword_012, &particleSword_3, &particleSword_4, &particleSword_5,
                                &particleSword_6};
  const int shown = sword <= 2 ? 0 : sword - 2;
  for (int k = 0; k < 5; ++k)
    if (*glows[k]) (*glows[k])->setActive(k == shown);
}

void SwordChange::describe(engine::TypeBuilder<SwordChange>& type) {
  ENGINE_FIELDS(type,
      Sword_0, Sword_1, Sword_2, Sword_3, Sword_4, Sword_5, Sword_6, SwordPick, particleSword_012,
      particleSword_3, particleSword_4, particleSword_5, particleSword_6);
}

}  // namespace Velbrin
