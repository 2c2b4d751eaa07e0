#include "game/bosses/boss_hits.hpp"

#include "engine/anim/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

BossBattle* bossTouched(const Collider& collider) {
  switch (GameManager::Map_()) {
    case Map::Map1: return collider.object().getComponentInParent<BossBattle1>();
    case Map::Map2: return collider.object().getComponentInParent<BossBattle2>();
    default: return nullptr;
  }
}

int damageBoss(BossBattle& boss, Weapon weapon) {
  CameraShake::playShake();
  SfxManager::PlaySfx(weapon == Weapon::Sword ? boss.kena_pedang : boss.kena_kunai);
  GameManager::UpdateDamage();
  PlayerController* hero = PlayerController::i.get();
  const int damage = !hero ? 0 : weapon == Weapon::Sword ? hero->damageSword : hero->damageShuriken;
  boss.HealthPoint -= damage;
  CanvasHealthBossController::UpdateHealthValue(boss.HealthPoint);
  if (boss.HealthPoint <= 0) boss.dead = true;
  boss.keepRecord();
  return damage;
}

void reactToBossHit(BossBattle& boss, Object* damageNumber) {
  boss.ChangeFacingIfPlayerAttacking();
  if (auto* burst = boss.object().getComponentInChildren<ParticleSystem>()) burst->play();
  boss.ShowHurt();
  if (damageNumber) instantiate(*damageNumber, boss.object().position() + Vec2{0, -3}, 0);
}

}  // namespace Velbrin
