#include "game/player/sword_controller.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/boss_battle.hpp"
#include "game/bosses/boss_hits.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/enemies/weapon_hits.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

bool swordController::nextIsCritical() {
  if (++Crit_count < 5) return false;
  Crit_count = 0;
  return true;
}

void swordController::onTriggerEnter(Collider& other) {
  const int layer = other.object().layer();
  if (layer == Layers::index("Bird")) {
    if (BirdAI* bird = other.object().getComponentInParent<BirdAI>()) hitBird(*bird);
    return;
  }
  if (layer == Layers::index("Boss Battle")) {
    if (BossBattle* boss = bossTouched(other)) hitBoss(*boss);
    return;
  }
  if (layer != Layers::index("Enemy")) return;
  EnemyAI* monster = other.object().getComponentInParent<EnemyAI>();
  if (!monster) return;
  const int damage = damageEnemy(*monster, Weapon::Sword);
  Critical = nextIsCritical();
  if (textDamage) writeWeaponDamage(*textDamage, damage, Critical);

  if (monster->animasiType == Animasi::ada_stun) {
    // Hits on a monster already stunned do not count towards the next stun.
    if (!monster->stunned) ++KnockCount;
    if (KnockCount > 9) {
      monster->PlayStunnedAnim();
      KnockCount = 0;
    }
  }
  const double now = gameTime().time;
  if (PlayerController::i && PlayerController::i->comboCount > 0 && now > delay) {
    monster->EnemyKnock();
    delay = now + 0.5;
  }
  if (killIfDead(*monster)) {
    Crit_count = 0;
    KnockCount = 0;
  }
  reactToHit(*monster, textDamage.get());
}

// Flyers take the damage and the number but are never stunned, knocked back or turned.
void swordController::hitBird(BirdAI& bird) {
  const int damage = damageEnemy(bird, Weapon::Sword);
  Critical = nextIsCritical();
  if (textDamage) writeWeaponDamage(*textDamage, damage, Critical);
  if (killIfDead(bird)) {
    Crit_count = 0;
    KnockCount = 0;
  }
  reactToHit(bird, textDamage.get());
}

void swordController::hitBoss(BossBattle& boss) {
  const int damage = damageBoss(boss, Weapon::Sword);
  Critical = nextIsCritical();
  if (textDamage) writeWeaponDamage(*textDamage, damage, Critical);
  if (boss.dead) {
    Crit_count = 0;
    KnockCount = 0;
  }
  reactToBossHit(boss, textDamage.get());
}

void swordController::describe(engine::TypeBuilder<swordController>& type) {
  ENGINE_FIELDS(type, textDamage);
}

}  // namespace Velbrin
