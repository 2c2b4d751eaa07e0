#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// The recovery panels of a player newly signed in: first a restart (so start-up loads the cloud
// record), then the shop (which writes what was loaded to the store). Driven by "FIRST_LOAD_DATA".
class ReloadGame : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ReloadGame>& type);
  engine::Ref<engine::Object> panel_restart;
  engine::Ref<engine::Object> panel_gotoShop;

  void update() override;
  void Restart();
  void GotoShop();
};

}  // namespace Velbrin
