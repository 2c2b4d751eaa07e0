/*
 * Swaps a dead hero for its death effect as soon as the component is enabled, which
 * PlayerController::onDisable() does. The level hears of the removal first, then the effect
 * appears and the hero is destroyed.
 */
#include "game/player/player_dead_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "game/player/hero_level.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void PlayerDeadController::onCreate() {
  if (!enabled()) return;
  for (int n = 0; n < 4; ++n) logError("set disable this " + object().name());
}

void PlayerDeadController::onEnable() {
  PlayerController* hero = PlayerController::i.get();
  // A living or absent hero makes enabling harmless.
  if (!hero || !hero->dead) return;
  HeroLevel::of(engine()).heroRemoved();
  if (deadEffect) instantiate(*deadEffect, object().position(), 0);
  destroy(&hero->object());
}

void PlayerDeadController::describe(engine::TypeBuilder<PlayerDeadController>& type) {
  ENGINE_FIELDS(type, deadEffect);
}

}  // namespace Velbrin
