#include "game/bosses/melee_boss.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/slider.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now() { return gameTime().time; }
}  // namespace

BossBattle* meleeBoss::bossOfMap() const {
  switch (GameManager::Map_()) {
    case Map::Map1: return object().getComponentInParent<BossBattle1>();
    case Map::Map2: return object().getComponentInParent<BossBattle2>();
    default: log("collison null, set dulu"); return nullptr;
  }
}

void meleeBoss::onTriggerEnter(Collider& other) {
  if (other.object().layer() != Layers::index("Player") || now() <= delay) return;
  playerKnock(knockBackForce, other);
  if (PlayerController::i) PlayerController::PlayKnockedAnim();
  if (playerCanKnockedUp && PlayerController::rb) PlayerController::rb->setVelocity({0, 10});
  if (BossBattle* boss = bossOfMap()) {
    boss->AcakDamage();
    GameManager::GiveDamageToPlayer(boss->damage, PlayerController::i ? PlayerController::i->kena_enemy : nullptr);
    const Vec2 hero = other.object().position();
    spawnNumber(boss->damage, {hero.x < object().position().x ? hero.x - 1 : hero.x + 1, hero.y});
  }
  delay = now() + 0.5;
}

void meleeBoss::playerKnock(float force, Collider& collision) {
  // A dying hero is not pushed.
  if (!GameManager::i || !GameManager::i->healthBar || GameManager::i->healthBar->value() <= 0) return;
  BossBattle* boss = bossOfMap();
  if (!boss) return;
  auto* body = collision.object().getComponentInParent<Rigidbody2D>();
  if (body) body->addForce({boss->moveRight ? force : -force, 0});
}

void meleeBoss::ShowKnockUpDamage(int whats_damage, Collider& collision) {
  spawnNumber(whats_damage, collision.object().position());
}

void meleeBoss::spawnNumber(int damage, Vec2 at) {
  if (!textDamage) return;
  writeDamageText(*textDamage, damage, 20);
  instantiate(*textDamage, at, 0);
}

void meleeBoss::describe(TypeBuilder<meleeBoss>& type) {
  ENGINE_FIELDS(type, playerCanKnockedUp, knockBackForce, textDamage);
}

}  // namespace Velbrin
