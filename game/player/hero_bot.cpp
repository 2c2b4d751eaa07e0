#include "game/player/hero_bot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/input/input_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void HeroBot::contribute(InputState& frame) {
  PlayerController* hero = PlayerController::i.get();
  PhysicsWorld* world = engine_.get<PhysicsWorld>();
  if (!hero || hero->dead || !world) return;
  const uint64_t now = engine_.time().frameCount;
  if (boss_ && boss_->contribute(frame, now)) return;
  frame.combineAxis("Horizontal", 1);

  const Vec2 p = hero->object().position();  // at the hero's feet
  const uint32_t ground = hero->whatIsGround;
  // A wall: ground straight ahead at knee or chest height. A gap: no ground under the next steps.
  const bool wall = world->raycast(p + Vec2{0, 0.4f}, {1, 0}, 1.6f, ground) ||
                    world->raycast(p + Vec2{0, 1.4f}, {1, 0}, 1.6f, ground);
  const bool gap = !world->raycast(p + Vec2{1.2f, 0.5f}, {0, -1}, 6.5f, ground);
  // One press per jump: the foot sensor still touches the ground for a few frames after take-off.
  if (hero->grounded && (wall || gap) && now > lastJumpFrame_ + 20) {
    frame.hold("Jump");
    lastJumpFrame_ = now;
  }
  const uint32_t enemies = Layers::mask({"Enemy", "Bird", "Boss Battle"});
  if (world->overlapCircle(p + Vec2{1.5f, 0.8f}, 1.2f, enemies) && now > lastSwordFrame_ + 6) {
    frame.hold("sword");
    lastSwordFrame_ = now;
  }
}

}  // namespace Velbrin
