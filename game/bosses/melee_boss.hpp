#pragma once
#include "engine/core/type_registry.hpp"
#include "game/enemies/strike_collider.hpp"

namespace Velbrin {

class BossBattle;

// A boss's strike collider: pushes the hero the way the boss faces and deals the boss's drawn
// damage.
class meleeBoss : public StrikeCollider {
 public:
  static void describe(engine::TypeBuilder<meleeBoss>& type);

 protected:
  void playerKnock(float force, engine::Collider& collision) override;
  std::optional<int> drawStrikeDamage() override;

 private:
  // The boss of this level's map among the collider's parents; null (and a log line) elsewhere.
  BossBattle* bossOfMap() const;
};

}  // namespace Velbrin
