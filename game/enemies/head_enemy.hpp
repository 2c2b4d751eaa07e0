#pragma once
#include "engine/core/engine.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

// The trigger on top of a monster or boss. One flag serves the whole scene: it is up while the
// hero's feet rest on any head and drops when they leave any head.
class HeadEnemy : public engine::Behaviour {
 public:
  static inline bool PlayerOnHead = false;

  void onCreate() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace Velbrin
