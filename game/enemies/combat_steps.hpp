#pragma once
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/level/gates/sesion.hpp"
#include "game/player/weapon_target.hpp"

namespace engine {
class Collider;
class Object;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// The steps of a fight that monsters, flyers and bosses share: a hero's weapon hit landing, the
// hero stomping on a head, and the pay-out.

// Camera shake, the hit sound for the weapon and a fresh damage draw. Returns the hero's damage
// for the weapon (0 with no hero).
int landWeaponHit(Weapon weapon, const engine::AudioClip* swordSound, const engine::AudioClip* shurikenSound);

// `count` copies of the gold pickup `coin` (if any) one unit above `at`, all shifted by one
// sideways draw in [-1, 1).
void dropCoins(const engine::Ref<engine::Object>& coin, engine::Vec2 at, int count);

// A kill counted: the section's gate counts it down, `bonus` is added and a score drawn in
// [scoreMin, scoreMax) is added.
void payForKill(Sesion section, int bonus, int scoreMin, int scoreMax);

// The hero's foot sensor (`other`, tag "GroundCheck") on the head: the hero is knocked up and
// takes `damageOnHead`, at most once every `pause` seconds (`nextStomp`, a game-clock stamp). True
// when it happened.
bool hurtHeroOnHead(const engine::Collider& other, int damageOnHead, double& nextStomp, double pause);

}  // namespace Velbrin
