/*
 * While the hero stays in the zone, each contact rewrites the ready boss's shoot flag from the
 * measured distance; leaving the zone clears it.
 */
#include "game/bosses/shooting_area.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/boss_battle_2.hpp"

namespace Velbrin {
using namespace engine;

void ShootingArea::onTriggerStay(Collider& other) {
  BossBattle2* boss = BossBattle2::i.get();
  if (other.object().layer() != Layers::index("Player") || !boss || !boss->isReadyToBattle) return;
  distance = Vec2::distance(boss->object().position(), other.object().position());
  // Both ends count: a band of 3 to 10 includes 3 and 10 themselves.
  boss->shoot = boss->cannot_shoot_range <= distance && distance <= boss->shoot_range;
}

void ShootingArea::onTriggerExit(Collider& other) {
  if (other.object().layer() == Layers::index("Player") && BossBattle2::i) BossBattle2::i->shoot = false;
}

}  // namespace Velbrin
