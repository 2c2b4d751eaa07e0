#include "game/player/shuriken_controller.hpp"

#include "engine/physics/rigidbody_2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/ui/sfx_manager.hpp"

namespace Velbrin {
using namespace engine;

void ShurikenController::onCreate() {
  rb = getComponent<Rigidbody2D>();
  SfxManager::PlaySfx(sound_awake);
  const bool right = !PlayerController::i || PlayerController::i->facingRight;
  if (rb) rb->setVelocity({right ? speed : -speed, 0});
  destroy(&object(), 1.0f);
}

// Per frame, not per second: the spin follows the frame rate.
void ShurikenController::update() { object().rotate(15); }

}  // namespace Velbrin
