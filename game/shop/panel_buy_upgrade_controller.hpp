#pragma once
#include "engine/core/engine.hpp"

namespace engine {
class Text;
}

namespace Velbrin {

// The questions of the four upgrade confirmation panels, with the next level's price.
class PanelBuyUpgradeController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PanelBuyUpgradeController>& type);
  engine::Ref<engine::Text> text_panel_up_health, text_panel_up_sword, text_panel_up_shuriken,
      text_panel_up_speed;

  void UpdateTextHealth();
  void UpdateTextSword();
  void UpdateTextShuriken();
  void UpdateTextSpeed();
};

}  // namespace Velbrin
