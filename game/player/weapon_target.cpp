/*
 * Finds the target behind a touched collider by climbing its parents, testing with the touched
 * object's layer throughout, so a parent's own layer plays no part.
 */
#include "game/player/weapon_target.hpp"

#include "engine/core/engine.hpp"

namespace Velbrin {

WeaponTarget* WeaponTarget::touched(const engine::Object& hit) {
  const int layer = hit.layer();
  for (const engine::Object* o = &hit; o; o = o->parent())
    for (WeaponTarget* target : o->getComponents<WeaponTarget>())
      if (target->hitOnLayer(layer)) return target;
  return nullptr;
}

}  // namespace Velbrin
