#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Rigidbody2D;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A thrown shuriken: flies straight the way the hero faced when it was made, spins, and is gone
// after a second.
class ShurikenController : public engine::Behaviour {
 public:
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
};

}  // namespace Velbrin
