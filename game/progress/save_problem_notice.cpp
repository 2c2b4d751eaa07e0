/*
 * Polls the settings store each frame and shows a warning panel for as long as the store reports
 * that it is not saving.
 */
#include "game/progress/save_problem_notice.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {

void SaveProblemNotice::onCreate() { claimPersistentInstance(this, instance); }

void SaveProblemNotice::update() {
  const engine::SettingsStore* store = engine().get<engine::SettingsStore>();
  // With no store at all nothing counts as failing, so the panel is kept hidden.
  const bool failing = store && !store->saving();
  // Compares first, so setActive runs just when the state changes.
  if (panel && panel->activeSelf() != failing) panel->setActive(failing);
  if (!failing || !label) return;
  label->text = GameLanguageManager::language(engine()) == 1 ? "PROGRES TIDAK DAPAT DISIMPAN DI PERANGKAT INI"
                                                     : "PROGRESS CANNOT BE SAVED ON THIS DEVICE";
}

void SaveProblemNotice::describe(engine::TypeBuilder<SaveProblemNotice>& type) { ENGINE_FIELDS(type, panel, label); }

}  // namespace Velbrin
