#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/bosses/boss_battle.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/enemies/combat_steps.hpp"
#include "game/level/game_manager.hpp"

// The hero's weapon hits on a boss.

namespace Velbrin {
using namespace engine;

// Only the boss of the level's map takes hits: boss 1 on map 1, boss 2 on map 2.
bool BossBattle::hitOnLayer(int layer) const {
  return layer == Layers::index("Boss Battle") && static_cast<int>(GameManager::Map_()) == bossNumber() - 1;
}

// The health, never below 0, is passed to the boss bar; `dead` is set when it reaches 0.
int BossBattle::takeWeaponDamage(Weapon weapon) {
  const int damage = landWeaponHit(weapon, kena_pedang, kena_kunai);
  HealthPoint = std::max(0, HealthPoint - damage);
  CanvasHealthBossController::UpdateHealthValue(HealthPoint);
  if (HealthPoint == 0) dead = true;
  keepRecord();
  return damage;
}

// A beaten boss stays for its death routine.
bool BossBattle::beatenByHit() { return dead; }

// The boss turns to the hero, bursts and flashes; the damage number rises from over its head,
// a little to one side or the other so quick hits do not stack.
void BossBattle::reactToWeaponHit(Object* damageNumber) {
  ChangeFacingIfPlayerAttacking();
  if (auto* burst = object().getComponentInChildren<ParticleSystem>()) burst->play();
  ShowHurt();
  if (damageNumber)
    instantiate(*damageNumber, object().position() + Vec2{Random::range(-0.8f, 0.8f), height() + 0.3f}, 0);
}

float BossBattle::height() const {
  const auto* body = getComponent<BoxCollider2D>();
  return body ? (body->offset.y + body->size.y / 2) * std::fabs(object().localScale().y) : 3;
}

bool BossBattle::takesHits() const { return isReadyToBattle && !dead; }

}  // namespace Velbrin
