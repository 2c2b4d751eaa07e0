/*
 * Holds the chosen language, 1 for Indonesian and otherwise English, as a copy of the stored
 * setting. The manager takes the copy when created and renews it while the Home or loadData scene
 * is loaded.
 */
#include "game/ui/game_language_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using engine::settings;

// Usable before any manager exists: it then reads the store directly, and answers 0 when there is
// no store either.
int GameLanguageManager::language(const engine::Engine& e) {
  if (Instance) return Instance->Language;
  return e.get<engine::SettingsStore>() ? settings(e).getInt(PlayerPrefs_TAG::TAG_LANGUAGE) : 0;
}

void GameLanguageManager::onCreate() {
  claimPersistentInstance(this, Instance);
  // Labels read the language as they are created, before any update of ours.
  if (Instance.get() == this) Language = settings(engine()).getInt(PlayerPrefs_TAG::TAG_LANGUAGE);
}

void GameLanguageManager::update() {
  if (scenes().isLoaded("Home") || scenes().isLoaded("loadData"))
    Language = settings(engine()).getInt(PlayerPrefs_TAG::TAG_LANGUAGE);
}

// Writes only the store; the Language member follows at the next update in one of the two scenes
// above.
void GameLanguageManager::SetDefaultLanguage() {
  if (engine::Device::systemLanguage() == "Indonesian") {
    settings(engine()).setInt(PlayerPrefs_TAG::TAG_LANGUAGE, 1);
    engine::log("system language INDONESIA");
  } else {
    settings(engine()).setInt(PlayerPrefs_TAG::TAG_LANGUAGE, 0);
    engine::log("default system language English");
  }
}

}  // namespace Velbrin
