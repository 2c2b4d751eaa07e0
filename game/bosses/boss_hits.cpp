#include "engine/anim/particle_system.hpp"
#include "engine/core/layers.hpp"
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

// The health is passed to the boss bar; `dead` is set at 0 or below.
int BossBattle::takeWeaponDamage(Weapon weapon) {
  const int damage = landWeaponHit(weapon, kena_pedang, kena_kunai);
  HealthPoint -= damage;
  CanvasHealthBossController::UpdateHealthValue(HealthPoint);
  if (HealthPoint <= 0) dead = true;
  keepRecord();
  return damage;
}

// A beaten boss stays for its death routine.
bool BossBattle::beatenByHit() { return dead; }

// The boss turns to the hero, bursts and flashes; the damage number shows 3 units below it.
void BossBattle::reactToWeaponHit(Object* damageNumber) {
  ChangeFacingIfPlayerAttacking();
  if (auto* burst = object().getComponentInChildren<ParticleSystem>()) burst->play();
  ShowHurt();
  if (damageNumber) instantiate(*damageNumber, object().position() + Vec2{0, -3}, 0);
}

bool BossBattle::stopsShurikens() const { return isReadyToBattle; }

}  // namespace Velbrin
