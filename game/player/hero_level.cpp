/*
 * Hands out the level last provided, by unowned pointer, or a shared do-nothing default.
 */
#include "game/player/hero_level.hpp"

namespace Velbrin {

namespace {
HeroLevel* provided = nullptr;
}  // namespace

HeroLevel& HeroLevel::current() {
  static HeroLevel none;
  return provided ? *provided : none;
}

void HeroLevel::provide(HeroLevel& level) { provided = &level; }

}  // namespace Velbrin
