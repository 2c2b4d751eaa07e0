/*
 * Offers the difficulties as options whose index is used directly as the LevelType value, so both
 * name lists must keep that order. The current option is selected in onCreate, before onStart adds
 * the listener, so this first selection does not come back as a player's choice.
 */
#include "game/progress/drop_down_level_type.hpp"

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/progress/level_manager.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void DropDownLevelType::onCreate() {
  dropdown_change_diff = getComponent<Dropdown>();
  if (!dropdown_change_diff) return;
  dropdown_change_diff->clearOptions();
  ChanngeTextOption();
}

void DropDownLevelType::ChanngeTextOption() {
  dropdown_change_diff->addOptions(GameLanguageManager::language(engine()) == 1 ? list_indo : list);
  const int current = static_cast<int>(LevelManager::levelType());
  // A difficulty outside the three options leaves the selection as addOptions left it.
  if (current >= 0 && current <= 2) dropdown_change_diff->setValue(current);
}

void DropDownLevelType::onStart() {
  if (!dropdown_change_diff) return;
  // The listener keeps a Ref and tests it on each change, since the drop-down may outlive this
  // behaviour.
  Ref<DropDownLevelType> self(this);
  dropdown_change_diff->onValueChanged.addListener([self](int) {
    if (self && self->dropdown_change_diff) self->ChangeDifficulty(*self->dropdown_change_diff);
  });
}

void DropDownLevelType::ChangeDifficulty(Dropdown& dropdown) {
  settings(engine()).setInt(PlayerPrefs_TAG::TAG_LEVEL_TYPE, dropdown.value());
  // Reading the value back makes the level manager follow what the store holds.
  const int stored = settings(engine()).getInt(PlayerPrefs_TAG::TAG_LEVEL_TYPE);
  LevelManager::setLevelType(static_cast<LevelType>(stored));
  log(std::to_string(stored));
}

}  // namespace Velbrin
