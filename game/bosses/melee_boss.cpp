/*
 * Supplies the boss-specific parts of a strike: the sideways push and the damage draw. Both look
 * up the boss through bossOfMap on each call, and without one there is no push and no damage
 * value.
 */
#include "game/bosses/melee_boss.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/level/game_manager.hpp"

namespace Velbrin {
using namespace engine;

BossBattle* meleeBoss::bossOfMap() const {
  switch (GameManager::Map_()) {
    case Map::Map1:
      return object().getComponentInParent<BossBattle1>();
    case Map::Map2:
      return object().getComponentInParent<BossBattle2>();
    default:
      log("collison null, set dulu");
      return nullptr;
  }
}

void meleeBoss::playerKnock(float force, Collider& collision) {
  // A dying hero is not pushed.
  if (!heroPushable()) return;
  BossBattle* boss = bossOfMap();
  if (!boss) return;
  auto* body = collision.object().getComponentInParent<Rigidbody2D>();
  // The sign comes from the boss's facing, not from where the hero stands: a force of 5 becomes -5
  // when the boss faces left.
  if (body) body->addForce({boss->moveRight ? force : -force, 0});
}

std::optional<int> meleeBoss::drawStrikeDamage() {
  BossBattle* boss = bossOfMap();
  if (!boss) return std::nullopt;
  // Must come before the read below, which would otherwise return the previous draw.
  boss->AcakDamage();
  return boss->damage;
}

void meleeBoss::describe(TypeBuilder<meleeBoss>& type) {
  ENGINE_FIELDS(type, playerCanKnockedUp, knockBackForce, textDamage);
}

}  // namespace Velbrin
