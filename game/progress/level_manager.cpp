/*
 * Brings the stored difficulty into the one persistent instance when it starts; the static
 * accessors of the class read it from there. Until onStart has run, `level` holds its default or
 * the scene's value.
 */
#include "game/progress/level_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stored_limits.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

void LevelManager::onCreate() { claimPersistentInstance(this, Instance); }

void LevelManager::onStart() { engine::log(std::to_string(takeStoredLevelType())); }

int LevelManager::takeStoredLevelType() {
  // Only the three difficulties the enemies know; another stored value is brought back once.
  const int stored = StoredLimits::storedInt(settings(engine()), P::TAG_LEVEL_TYPE, 0, 0, 2);
  level = static_cast<LevelType>(stored);
  return stored;
}

// 9 is the build index of level 1 on map 1 (8 + 10 * 0 + 1), so only that level is open
// afterwards; any higher progress in the store is overwritten.
void LevelManager::SetDefaultLevelReach() {
  settings(engine()).setInt(P::TAG_LEVEL_REACHED, 9);
  engine::log("Level Reach : " + std::to_string(settings(engine()).getInt(P::TAG_LEVEL_REACHED)));
}

void LevelManager::describe(engine::TypeBuilder<LevelManager>& type) {
  ENGINE_FIELDS(type, level);
}

}  // namespace Velbrin
