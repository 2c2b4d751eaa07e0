#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Text;
}

namespace Velbrin {

// Tells the player on every screen, while it lasts, that progress cannot be saved on this device
// (a read-only or full data folder, a store that could not be opened): what is earned then is
// lost when the game ends. Persistent.
class SaveProblemNotice : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SaveProblemNotice>& type);
  static inline engine::Ref<SaveProblemNotice> instance;

  engine::Ref<engine::Object> panel;  // shown while the store is not saving
  engine::Ref<engine::Text> label;

  void onCreate() override;
  void update() override;
};

}  // namespace Velbrin
