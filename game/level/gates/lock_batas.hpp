#pragma once
#include "engine/core/engine.hpp"
#include "game/level/gates/sesion.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

// A section's trigger line: the hero crossing it closes the section's barrier.
class LockBatas : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LockBatas>& type);
  Sesion sesion = Sesion::sesion_0;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Velbrin
