#pragma once
#include "engine/core/engine.hpp"

namespace engine {
struct AudioClip;
}

namespace Velbrin {

class EnemyAI;

// The steps of a hero's weapon hit on a walking monster that the sword and the shuriken share.

enum class Weapon { Sword, Shuriken };

// Camera shake and the weapon's hit sound, a fresh damage draw, and the monster's health lowered
// by the weapon's damage. Returns the damage dealt.
int damageEnemy(EnemyAI& monster, Weapon weapon);

// At health 0 or below: the monster pays out on removal, plays its death sound, leaves its death
// effect and is removed at the end of the frame. True when it was killed.
bool killIfDead(EnemyAI& monster);

// The monster's reaction to every hit, killing or not: hurt, its particle burst, turning to the
// hero, its bar set and shown for 4 s; then the damage number (already written) at the monster.
void reactToHit(EnemyAI& monster, engine::Object* damageNumber);

}  // namespace Velbrin
