#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Velbrin {

// A checkpoint flag: the hero passing it keeps the run as it stands there (CheckpointRun), and
// the flag's pennant rises and turns green. A run resumed at a flag finds it raised.
class Checkpoint : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<Checkpoint>& type);
  engine::Ref<engine::SpriteRenderer> pennant;  // the flag's sprite, shown raised once reached
  std::string raised = "checkpoint_flag_1";

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void raise();
  bool reached_ = false;
};

}  // namespace Velbrin
