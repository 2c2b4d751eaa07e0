/*
 * Supplies the two steps that StrikeCollider::onTriggerEnter leaves to the striker: the sideways
 * push and the damage draw. The push needs a Rigidbody2D on the hero's collider object or above
 * it, the draw an EnemyAI on this object or above it.
 */
#include "game/enemies/melee_enemy.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/enemies/enemy_ai.hpp"

namespace Velbrin {
using namespace engine;

void MeleeEnemy::playerKnock(float force, Collider& collision) {
  // A dying hero is not pushed.
  if (!heroPushable()) return;
  auto* body = collision.object().getComponentInParent<Rigidbody2D>();
  if (!body) return;
  // Strictly greater, so a hero at exactly the same x is pushed left.
  const float side = collision.object().position().x > object().position().x ? 1.0f : -1.0f;
  body->addForce({side * force, 0});
}

std::optional<int> MeleeEnemy::drawStrikeDamage() {
  EnemyAI* monster = object().getComponentInParent<EnemyAI>();
  if (!monster) return std::nullopt;
  // Draw before reading: `damage` holds the previous strike's value until then.
  monster->AcakDamage();
  return monster->damage;
}

void MeleeEnemy::describe(engine::TypeBuilder<MeleeEnemy>& type) {
  ENGINE_FIELDS(type, playerCanKnockedUp, knockBackForce, textDamage);
}

}  // namespace Velbrin
