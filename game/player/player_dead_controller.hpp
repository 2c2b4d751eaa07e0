#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// Turns the dead hero into its death effect. Starts disabled; the hero enables it on death.
class PlayerDeadController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PlayerDeadController>& type);
  engine::Ref<engine::Object> deadEffect;

  void onCreate() override;
  void onEnable() override;
};

}  // namespace Velbrin
