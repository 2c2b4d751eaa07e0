#pragma once
#include "game/enemies/strike_collider.hpp"

namespace Velbrin {

// The monster's strike collider: pushes the hero away from the monster and deals the monster's
// drawn damage.
class MeleeEnemy : public StrikeCollider {
 public:
  static void describe(engine::TypeBuilder<MeleeEnemy>& type);

 protected:
  void playerKnock(float force, engine::Collider& collision) override;
  std::optional<int> drawStrikeDamage() override;
};

}  // namespace Velbrin
