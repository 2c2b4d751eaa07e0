#include "game/enemies/head_enemy.hpp"

#include "engine/physics/collider.hpp"

namespace Velbrin {

// A flag left up by the previous scene would keep this scene's monsters from turning.
void HeadEnemy::onCreate() { PlayerOnHead = false; }

void HeadEnemy::onTriggerStay(engine::Collider& other) {
  if (other.object().compareTag("GroundCheck")) PlayerOnHead = true;
}

void HeadEnemy::onTriggerExit(engine::Collider& other) {
  if (other.object().compareTag("GroundCheck")) PlayerOnHead = false;
}

}  // namespace Velbrin
