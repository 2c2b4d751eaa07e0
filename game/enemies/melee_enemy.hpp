#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

// The monster's strike collider, switched on for a moment by its strike: a hero running into it
// is pushed, knocked and damaged, and a damage number pops up on the hero's far side.
class MeleeEnemy : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<MeleeEnemy>& type);
  bool playerCanKnockedUp = false;
  float knockBackForce = 0;  // N, sideways on the hero's body
  engine::Ref<engine::Object> textDamage;
  double delay = 0;  // game-clock stamp before which the collider does not hit again

  void onTriggerEnter(engine::Collider& other) override;

  void ShowKnockUpDamage(int whats_damage, engine::Collider& collision);
  void ShowDamage(int whats_damage, engine::Collider& collision);
  void playerKnock(float force, engine::Collider& collision);
  void playerKnockUp(float knockUpForce, engine::Collider& collision);

 private:
  void spawnNumber(int damage, engine::Vec2 at);
};

}  // namespace Velbrin
