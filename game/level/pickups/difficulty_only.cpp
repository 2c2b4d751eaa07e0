/*
 * Compares the level's difficulty with upTo once, at creation, by numeric enum value, so LevelType
 * must stay ordered from easy to hard.
 */
#include "game/level/pickups/difficulty_only.hpp"

#include "engine/core/type_registry.hpp"
#include "game/progress/level_manager.hpp"

namespace Velbrin {
using namespace engine;

void DifficultyOnly::onCreate() {
  if (static_cast<int>(LevelManager::levelType()) > static_cast<int>(upTo)) destroy(&object());
}

void DifficultyOnly::describe(engine::TypeBuilder<DifficultyOnly>& type) { ENGINE_FIELDS(type, upTo); }

}  // namespace Velbrin
