#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// The hero's foot sensor: puffs dust while the hero runs, plays the landing sound with a puff
// when the feet touch ground, and keeps the dust behind the hero. Enemies know the hero's feet
// by the sensor's tag "GroundCheck".
class groundCheck : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<groundCheck>& type);
  const engine::AudioClip* landing_sound = nullptr;
  engine::Ref<engine::ParticleSystem> SmokeEffect;  // played in place and copied
  bool CanPlaySound = false;
  double delay = 0;  // game-clock stamp before which no running puff starts
  engine::Vec2 smoke_offset;
  engine::Ref<engine::Animator> playerAnim;

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine enableSound();
  engine::Routine puff();
};

}  // namespace Velbrin
