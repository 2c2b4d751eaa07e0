/*
 * Turns a hero's entry into the trigger into one complete strike: push, knock animation, optional
 * lift, damage and number, then a time stamp that blocks the next strike. The derived class
 * supplies the push and the damage draw.
 */
#include "game/enemies/strike_collider.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/slider.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void StrikeCollider::onTriggerEnter(Collider& other) {
  const double now = gameTime().time;
  // The bound is inclusive: after a strike at 10.0 s the stamp is 10.5, and an entry at exactly
  // 10.5 is still ignored.
  if (other.object().layer() != Layers::index("Player") || now <= delay) return;
  playerKnock(knockBackForce, other);
  if (PlayerController::i) PlayerController::PlayKnockedAnim();
  // Replaces the whole velocity, so the sideways part becomes 0.
  if (playerCanKnockedUp && PlayerController::rb) PlayerController::rb->setVelocity({0, 10});
  if (std::optional<int> damage = drawStrikeDamage()) {
    GameManager::GiveDamageToPlayer(*damage, PlayerController::i ? PlayerController::i->kena_enemy : nullptr);
    // On the hero's far side from the striker.
    const Vec2 hero = other.object().position();
    // With the striker at x 6, a hero at 4 gets the number at 3, and a hero at 7 gets it at 8.
    spawnNumber(*damage, {hero.x < object().position().x ? hero.x - 1 : hero.x + 1, hero.y});
  }
  // Set even when no damage was drawn, since the push has already happened.
  delay = now + 0.5;
}

void StrikeCollider::ShowKnockUpDamage(int whats_damage, Collider& collision) {
  spawnNumber(whats_damage, collision.object().position());
}

bool StrikeCollider::heroPushable() {
  return GameManager::i && GameManager::i->healthBar && GameManager::i->healthBar->value() > 0;
}

void StrikeCollider::spawnNumber(int damage, Vec2 at) {
  if (!textDamage) return;
  writeDamageText(*textDamage, damage, 20);
  instantiate(*textDamage, at, 0);
}

}  // namespace Velbrin
