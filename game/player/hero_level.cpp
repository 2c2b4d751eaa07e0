#include "game/player/hero_level.hpp"

#include "engine/core/engine.hpp"

namespace Velbrin {

HeroLevel& HeroLevel::of(engine::Engine& engine) {
  static HeroLevel none;  // holds nothing: every answer is the no-level default
  HeroLevel* level = engine.get<HeroLevel>();
  return level ? *level : none;
}

}  // namespace Velbrin
