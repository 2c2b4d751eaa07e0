/*
 * Implements a weapon hit once for both kinds of target, as templates that use members of the same
 * name in each. The steps share the target's HealthPoint: damageEnemy lowers it, killIfDead tests
 * it and reactToHit shows it on the bar, so the damage has to come first.
 */
#include "game/enemies/weapon_hits.hpp"

#include <type_traits>

#include "engine/anim/particle_system.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

template <class Target>
int damageEnemy(Target& target, Weapon weapon) {
  CameraShake::playShake();
  SfxManager::PlaySfx(weapon == Weapon::Sword ? target.kena_pedang : target.kena_kunai);
  // Must precede the reads below, which take the hero's sword or shuriken damage from this draw.
  GameManager::UpdateDamage();
  PlayerController* hero = PlayerController::i.get();
  // Without a hero the hit still shakes and sounds but deals 0.
  const int damage = !hero ? 0 : weapon == Weapon::Sword ? hero->damageSword : hero->damageShuriken;
  target.HealthPoint -= damage;
  return damage;
}

template <class Target>
bool killIfDead(Target& target) {
  if (target.HealthPoint > 0) return false;
  // Has to be set before the target goes, since the pay-out on removal depends on it.
  target.GetReward = true;
  SfxManager::PlaySfx(target.dead);
  if (target.DeadEffect) instantiate(*target.DeadEffect, target.object().position(), 0);
  destroy(&target.object());
  return true;
}

template <class Target>
void reactToHit(Target& target, Object* damageNumber) {
  target.PlayHurtAnim();
  if (auto* burst = target.object().template getComponentInChildren<ParticleSystem>()) burst->play();
  // Flyers always face the hero by themselves.
  if constexpr (std::is_same_v<Target, EnemyAI>) target.ChangeFacingIfPlayerAttacking();
  if (target.slider) target.slider->setValue(static_cast<float>(target.HealthPoint));
  target.ShowHealthBar(4);
  if (damageNumber) instantiate(*damageNumber, target.object().position(), 0);
}

// The template bodies are visible only in this file, so other files link against these
// instantiations. Another target type needs its own three lines here, or its calls fail to link.
template int damageEnemy<EnemyAI>(EnemyAI&, Weapon);
template int damageEnemy<BirdAI>(BirdAI&, Weapon);
template bool killIfDead<EnemyAI>(EnemyAI&);
template bool killIfDead<BirdAI>(BirdAI&);
template void reactToHit<EnemyAI>(EnemyAI&, Object*);
template void reactToHit<BirdAI>(BirdAI&, Object*);

}  // namespace Velbrin
