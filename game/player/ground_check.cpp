/*
 * Makes dust and landing sounds from the hero's movement. update starts running puffs on a timer,
 * while onTriggerEnter starts landing puffs; both go through the puff routine, which uses the
 * smoke_offset that update keeps current. The hero is reached through PlayerController's shared i
 * and anim.
 */
#include "game/player/ground_check.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void groundCheck::onCreate() {
  CanPlaySound = false;
  startRoutine(enableSound());
  if (SmokeEffect) SmokeEffect->stop();
  playerAnim = PlayerController::anim;
}

// The hero's behaviours may be created after the sensor's.
void groundCheck::onStart() {
  // Tries again when onCreate ran before the hero had set its animator.
  if (!playerAnim) playerAnim = PlayerController::anim;
}

// The hero's drop into the level lands in silence.
Routine groundCheck::enableSound() {
  co_await seconds(3);
  CanPlaySound = true;
}

void groundCheck::update() {
  PlayerController* hero = PlayerController::i.get();
  const double now = gameTime().time;
  // At most one running puff starts per 0.2 seconds, and only at a Speed of 0.8 or more.
  if (now > delay && hero && hero->isMove && playerAnim && playerAnim->getFloat("Speed") >= 0.8f) {
    delay = now + 0.2;
    startRoutine(puff());
  }
  if (hero) smoke_offset = {hero->facingRight ? -0.8f : 0.8f, 0.2f};
}

void groundCheck::onTriggerEnter(Collider& other) {
  if (!CanPlaySound || other.object().layer() != Layers::index("Ground")) return;
  // A hero who lands running gets no landing sound or puff here.
  if (PlayerController::i && PlayerController::i->isMove) return;
  startRoutine(puff());
  SfxManager::PlaySfx(landing_sound);
}

// The smoke may be destroyed during either wait, so it is checked again after each one.
Routine groundCheck::puff() {
  co_await nextFrame();
  if (!SmokeEffect) co_return;
  SmokeEffect->play();
  Object* copy = instantiate(SmokeEffect->object(), object().position() + smoke_offset, 0);
  // The copy is a loose puff of dust: it goes once its particles have settled.
  if (auto* ps = copy->getComponent<ParticleSystem>()) ps->destroyWhenDone = true;
  co_await seconds(0.1);
  if (SmokeEffect) SmokeEffect->stop();
}

void groundCheck::describe(engine::TypeBuilder<groundCheck>& type) {
  ENGINE_FIELDS(type, landing_sound, SmokeEffect);
}

}  // namespace Velbrin
