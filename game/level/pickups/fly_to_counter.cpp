/*
 * Moves a pickup one step per call, so the caller repeats it each frame until it answers true.
 */
#include "game/level/pickups/fly_to_counter.hpp"

#include "engine/anim/sprite_renderer.hpp"
#include "engine/core/engine.hpp"

namespace Velbrin {
using namespace engine;

bool flyToCounter(Object& pickup, const Ref<Object>& counter, float speed, Vec2 flyingScale, float reach) {
  float distance = 0;
  if (counter) {
    const Vec2 at = pickup.position();
    const Vec2 target = counter->position();
    distance = Vec2::distance(at, target);
    pickup.setPosition(moveTowards(at, target, speed * pickup.engine().time().deltaTime));
    pickup.setLocalScale(flyingScale);
  }
  // The distance was measured before this frame's move, so a pickup that lands on the counter now
  // is reported on the next call.
  if (distance > reach) return false;
  for (auto* sprite : pickup.getComponentsInChildren<SpriteRenderer>(true)) sprite->setEnabled(false);
  return true;
}

}  // namespace Velbrin
