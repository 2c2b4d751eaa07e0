#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

class BossBattle;

// A boss's strike collider, switched on for a moment by the strike: the hero running into it is
// pushed the way the boss faces, knocked, damaged with the boss's drawn damage and shown the
// number. It also shows the number of a hero landing on the boss.
class meleeBoss : public engine::Behaviour {
 public:
  bool playerCanKnockedUp = false;
  float knockBackForce = 0;  // N, sideways on the hero's body
  engine::Ref<engine::Object> textDamage;
  double delay = 0;  // game-clock stamp before which the collider does not hit again

  static void describe(engine::TypeBuilder<meleeBoss>& type);

  void onTriggerEnter(engine::Collider& other) override;

  void ShowKnockUpDamage(int whats_damage, engine::Collider& collision);
  void playerKnock(float force, engine::Collider& collision);

 private:
  // The boss of this level's map among the collider's parents; null (and a log line) elsewhere.
  BossBattle* bossOfMap() const;
  void spawnNumber(int damage, engine::Vec2 at);
};

}  // namespace Velbrin
