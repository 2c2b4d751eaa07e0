#pragma once
#include "game/enemies/weapon_hits.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

class BossBattle;

// The steps of a hero's weapon hit on a boss that the sword and the shuriken share.

// The boss a weapon touched: the BossBattle1 among the collider's parents on a map-1 level, the
// BossBattle2 on a map-2 level; null on other maps.
BossBattle* bossTouched(const engine::Collider& collider);

// Camera shake, the boss's hit sound for the weapon, a fresh damage draw, the health lowered and
// passed to the boss bar; `dead` set at 0 or below. Returns the damage dealt.
int damageBoss(BossBattle& boss, Weapon weapon);

// The boss turns to the hero, bursts and flashes; then the damage number (already written) 3
// units below the boss.
void reactToBossHit(BossBattle& boss, engine::Object* damageNumber);

}  // namespace Velbrin
