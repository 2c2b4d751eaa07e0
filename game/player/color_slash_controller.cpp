/*
 * Tints a slash's particles once, at creation, from the sword equipped at that moment; a later
 * change of sword does not recolour an existing effect.
 */
#include "game/player/color_slash_controller.hpp"

#include "engine/anim/particle_system.hpp"
#include "engine/core/type_registry.hpp"
#include "game/state/shop_manager.hpp"

namespace Velbrin {
using namespace engine;

Color ColorSlashController::slashColour(int sword) {
  switch (sword) {
    case 3:
    case 5:
      return {1, 0, 0, 1};
    case 4:
      return {1, 100 / 255.0f, 0, 1};
    case 6:
      return {75 / 255.0f, 200 / 255.0f, 230 / 255.0f, 1};
    // Swords 0 to 2, no sword (-1) and unknown numbers all share this yellow.
    default:
      return {1, 235 / 255.0f, 4 / 255.0f, 1};
  }
}

void ColorSlashController::onCreate() {
  if (!slash) slash = getComponent<ParticleSystem>();
  // Without a shop manager the slash is coloured as if no sword were equipped.
  const int equipped = ShopManager::Instance() ? ShopManager::Instance()->equippedSword() : -1;
  if (slash) slash->startColor = slashColour(equipped);
}

void ColorSlashController::describe(engine::TypeBuilder<ColorSlashController>& type) {
  ENGINE_FIELDS(type, slash);
}

}  // namespace Velbrin
