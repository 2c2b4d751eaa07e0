#include "game/player/hero_bot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/input/input_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/player/hero_level.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void HeroBot::contribute(InputState& frame) {
  PlayerController* hero = PlayerController::i.get();
  PhysicsWorld* world = engine_.get<PhysicsWorld>();
  const uint64_t now = engine_.time().frameCount;
  if (takeContinue(frame, now) || !hero || hero->dead || !world) return;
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

// Failed past a checkpoint flag, the bot plays on from it as a player with keys would: the
// first "Submit" shows the focus (on RETRY, the middle button), "NavLeft" moves it to CONTINUE,
// "Submit" presses it.
bool HeroBot::takeContinue(InputState& frame, uint64_t now) {
  if (!HeroLevel::of(engine_).continueOffered()) {
    continueStep_ = 0;
    return false;
  }
  if (now < lastContinueFrame_ + 10) return true;
  lastContinueFrame_ = now;
  static constexpr const char* kSteps[] = {"Submit", "NavLeft", "Submit"};
  frame.hold(kSteps[continueStep_ % 3]);
  ++continueStep_;
  return true;
}

}  // namespace Velbrin
