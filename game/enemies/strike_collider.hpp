#pragma once
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

// A monster's or boss's strike collider, switched on for a moment by the strike: a hero running
// into it is pushed, knocked (and knocked up where set), takes the striker's drawn damage and sees
// the number on its far side, at most once every half second. It also shows the number of a hero
// landing on the striker's head.
class StrikeCollider : public engine::Behaviour {
 public:
  bool playerCanKnockedUp = false;
  float knockBackForce = 0;  // N, sideways on the hero's body
  engine::Ref<engine::Object> textDamage;
  double delay = 0;  // game-clock stamp before which the collider does not hit again

  void onTriggerEnter(engine::Collider& other) override;
  void ShowKnockUpDamage(int whats_damage, engine::Collider& collision);

 protected:
  // Pushes the hero's body (`collision`) sideways by `force`.
  virtual void playerKnock(float force, engine::Collider& collision) = 0;
  // The striker's fresh damage draw; none when it is not found.
  virtual std::optional<int> drawStrikeDamage() = 0;
  // Whether the hero can still be pushed: not while its health bar is empty.
  static bool heroPushable();

 private:
  void spawnNumber(int damage, engine::Vec2 at);
};

}  // namespace Velbrin
