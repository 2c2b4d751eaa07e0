/*
 * Opens level buttons and map choices by comparing one stored number, the build index reached,
 * with rising thresholds. Both screens copy that number in onCreate and apply the copy in onStart,
 * so a later refresh does not see a change made in the store meanwhile. The walks only unlock;
 * what is still closed keeps the state the scene gave it.
 */
#include "game/progress/level_unlock.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void LevelUnlockMap::onCreate() {
  SoundBackgroundManager::resumeMenu(engine());
  CurrentLevelReached = settings(engine()).getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED);
}

void LevelUnlockMap::onStart() { RefreshMap(); }

void LevelUnlockMap::RefreshMap() {
  // The thresholds rise by one per level, so the walk stops at the first locked level.
  for (int level = firstLevelHasPair_ ? 1 : 2; level <= 10; ++level) {
    // On map 2 the levels need 19 to 28: with 21 reached, levels 1 to 3 open and level 4, which
    // needs 22, ends the walk.
    if (CurrentLevelReached < levelBuildIndex(map_, level)) break;
    setButton(buttonlvl[level - 1].get(), buttonlvl_lock[level - 1].get());
  }
}

void LevelUnlockMap::setButton(Object* btn_enable, Object* btn_disable) {
  if (btn_enable) btn_enable->setActive(true);
  if (btn_disable) btn_disable->setActive(false);
}

void UnlockMapInMenu::onCreate() {
  gameTime().timeScale = 1;
  SoundBackgroundManager::resumeMenu(engine());
  // Map 1 has no threshold, so its name is shown at once; the other labels keep their scene text
  // until their map opens.
  if (textMap[0]) textMap[0]->text = nameOf(0);
  CurrentLevelReached = settings(engine()).getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED);
}

void UnlockMapInMenu::onStart() { UpdateMenu(); }

void UnlockMapInMenu::UpdateMenu() {
  // Each is the build index of the map's first level, for map 2 8 + 10 * 1 + 1 = 19, so a change
  // to levelBuildIndex must be repeated here.
  static constexpr int kOpensAt[] = {19, 29, 39};  // maps 2, 3, 4
  for (int k = 0; k < 3; ++k) {
    if (CurrentLevelReached < kOpensAt[k]) return;
    // Padlocks and buttons start at map 2 but labels at map 1, hence k here and k + 1 for the
    // label of the same map.
    if (gembok[k]) gembok[k]->setActive(false);
    if (map[k]) map[k]->interactable = true;
    if (textMap[k + 1]) textMap[k + 1]->text = nameOf(k + 1);
  }
}

const std::string& UnlockMapInMenu::nameOf(int k) const {
  // Languages other than 1 get the English name.
  return GameLanguageManager::language(engine()) == 1 ? mapNameIndo[k] : mapName[k];
}

void LevelUnlockMap::describe(engine::TypeBuilder<LevelUnlockMap>& type) {
  // Both lists share a key prefix and count from 1; only the suffix tells a lock from its button.
  type.fieldList("buttonlvl", 1, &LevelUnlockMap::buttonlvl)
      .fieldList("buttonlvl", 1, &LevelUnlockMap::buttonlvl_lock, "_lock");
  ENGINE_OPS(type, RefreshMap);
}

void UnlockMapInMenu::describe(engine::TypeBuilder<UnlockMapInMenu>& type) {
  type.fieldList("gembok", 2, &UnlockMapInMenu::gembok)
      .fieldList("map", 2, &UnlockMapInMenu::map)
      .fieldList("textMap", 1, &UnlockMapInMenu::textMap)
      .fieldList("map", 1, &UnlockMapInMenu::mapName, "_name")
      .fieldList("map", 1, &UnlockMapInMenu::mapNameIndo, "_name_indo");
  ENGINE_OPS(type, UpdateMenu);
}

}  // namespace Velbrin
