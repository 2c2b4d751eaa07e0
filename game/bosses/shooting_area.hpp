#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {

// A trigger zone around the second boss's arena: while the hero is inside it tells the ready boss
// whether the hero stands in the band of distances it shoots from.
class ShootingArea : public engine::Behaviour {
 public:
  float distance = 0;  // last measured distance between the boss and the hero

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace Velbrin
