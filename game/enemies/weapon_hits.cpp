#include "game/enemies/weapon_hits.hpp"

#include "engine/anim/particle_system.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/ui/sfx_manager.hpp"

namespace Velbrin {
using namespace engine;

int damageEnemy(EnemyAI& monster, Weapon weapon) {
  CameraShake::playShake();
  SfxManager::PlaySfx(weapon == Weapon::Sword ? monster.kena_pedang : monster.kena_kunai);
  GameManager::UpdateDamage();
  PlayerController* hero = PlayerController::i.get();
  const int damage = !hero ? 0 : weapon == Weapon::Sword ? hero->damageSword : hero->damageShuriken;
  monster.HealthPoint -= damage;
  return damage;
}

bool killIfDead(EnemyAI& monster) {
  if (monster.HealthPoint > 0) return false;
  monster.GetReward = true;
  SfxManager::PlaySfx(monster.dead);
  if (monster.DeadEffect) instantiate(*monster.DeadEffect, monster.object().position(), 0);
  destroy(&monster.object());
  return true;
}

void reactToHit(EnemyAI& monster, Object* damageNumber) {
  monster.PlayHurtAnim();
  if (auto* burst = monster.object().getComponentInChildren<ParticleSystem>()) burst->play();
  monster.ChangeFacingIfPlayerAttacking();
  if (monster.slider) monster.slider->setValue(static_cast<float>(monster.HealthPoint));
  monster.ShowHealthBar(4);
  if (damageNumber) instantiate(*damageNumber, monster.object().position(), 0);
}

}  // namespace Velbrin
