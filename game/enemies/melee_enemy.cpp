#include "game/enemies/melee_enemy.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now() { return gameTime().time; }
}  // namespace

void MeleeEnemy::onTriggerEnter(Collider& other) {
  if (other.object().layer() != Layers::index("Player") || now() <= delay) return;
  EnemyAI* monster = object().getComponentInParent<EnemyAI>();
  playerKnock(knockBackForce, other);
  if (PlayerController::i) PlayerController::PlayKnockedAnim();
  if (playerCanKnockedUp) playerKnockUp(10, other);
  if (monster) {
    monster->AcakDamage();
    GameManager::GiveDamageToPlayer(monster->damage, PlayerController::i ? PlayerController::i->kena_enemy : nullptr);
    ShowDamage(monster->damage, other);
  }
  delay = now() + 0.5;
}

void MeleeEnemy::playerKnock(float force, Collider& collision) {
  // A dying hero is not pushed.
  if (!GameManager::i || !GameManager::i->healthBar || GameManager::i->healthBar->value() <= 0) return;
  auto* body = collision.object().getComponentInParent<Rigidbody2D>();
  if (!body) return;
  const float side = collision.object().position().x > object().position().x ? 1.0f : -1.0f;
  body->addForce({side * force, 0});
}

void MeleeEnemy::playerKnockUp(float knockUpForce, Collider&) {
  if (PlayerController::rb) PlayerController::rb->setVelocity({0, knockUpForce});
}

void MeleeEnemy::ShowDamage(int whats_damage, Collider& collision) {
  const Vec2 hero = collision.object().position();
  // On the hero's far side from the monster.
  const float side = hero.x < object().position().x ? -1.0f : 1.0f;
  spawnNumber(whats_damage, {hero.x + side, hero.y});
}

void MeleeEnemy::ShowKnockUpDamage(int whats_damage, Collider& collision) {
  spawnNumber(whats_damage, collision.object().position());
}

void MeleeEnemy::spawnNumber(int damage, Vec2 at) {
  if (!textDamage) return;
  writeDamageText(*textDamage, damage, 20);
  instantiate(*textDamage, at, 0);
}

void MeleeEnemy::describe(engine::TypeBuilder<MeleeEnemy>& type) {
  ENGINE_FIELDS(type, playerCanKnockedUp, knockBackForce, textDamage);
}

}  // namespace Velbrin
