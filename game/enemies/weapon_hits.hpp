#pragma once
#include "engine/core/engine.hpp"

namespace engine {
struct AudioClip;
}

namespace Velbrin {

// The steps of a hero's weapon hit on a walking monster (EnemyAI) or a flyer (BirdAI) that the
// sword and the shuriken share.

enum class Weapon { Sword, Shuriken };

// Camera shake and the weapon's hit sound, a fresh damage draw, and the target's health lowered
// by the weapon's damage. Returns the damage dealt.
template <class Target>
int damageEnemy(Target& target, Weapon weapon);

// At health 0 or below: the target pays out on removal, plays its death sound, leaves its death
// effect and is removed at the end of the frame. True when it was killed.
template <class Target>
bool killIfDead(Target& target);

// The target's reaction to every hit, killing or not: hurt, its particle burst, a walking
// monster turning to the hero, its bar set and shown for 4 s; then the damage number (already
// written) at the target.
template <class Target>
void reactToHit(Target& target, engine::Object* damageNumber);

}  // namespace Velbrin
