#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class ParticleSystem;
}

namespace Velbrin {

// A slash effect: its particles take the colour of the equipped sword.
class ColorSlashController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ColorSlashController>& type);
  engine::Ref<engine::ParticleSystem> slash;

  void onCreate() override;

  // The slash colour of sword 0 to 6 (-1: none equipped).
  static engine::Color slashColour(int sword);
};

}  // namespace Velbrin
