#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Rigidbody2D;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

class WeaponTarget;

// A thrown shuriken: flies straight the way the hero faced when it was made, spins, damages the
// monsters and flyers it meets or breaks on obstacles, and is gone after a second in any case.
class ShurikenController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ShurikenController>& type);
  engine::Ref<engine::Object> textDamage;
  bool Critical = false;
  int Crit_count = 0;
  const engine::AudioClip* kena_objek = nullptr;
  const engine::AudioClip* sound_awake = nullptr;
  float speed = 20;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Object> EfekHitEnemy;

  void onCreate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  // Damage, number and reaction on a monster, flyer or boss; the projectile ends there.
  void hitTarget(WeaponTarget& target);
  // The hit spark where the projectile ends, and its removal at the end of the frame.
  void breakHere();
};

}  // namespace Velbrin
