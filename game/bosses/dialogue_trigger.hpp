#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {

enum class DialogType : int { OnAwake = 0, OnDead = 1 };

// A zone that starts a boss dialogue when the hero walks into it: the opening one before the
// fight, or (hidden until the boss dies) the defeat one. It goes after its first use.
class DialogueTrigger : public engine::Behaviour {
 public:
  bool DisableOnAwake = false;
  bool startDialog = false;
  DialogType dialogType = DialogType::OnAwake;

  static void describe(engine::TypeBuilder<DialogueTrigger>& type);

  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Velbrin
