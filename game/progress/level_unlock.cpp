#include "game/progress/level_unlock.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_controls.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using namespace engine;

void LevelUnlockMap::onCreate() {
  SoundBackgroundManager::UnpauseBGMenu();
  CurrentLevelReached = settings().getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED);
}

void LevelUnlockMap::onStart() { RefreshMap(); }

void LevelUnlockMap::RefreshMap() {
  // The thresholds rise by one per level, so the walk stops at the first locked level.
  for (int level = firstLevelHasPair_ ? 1 : 2; level <= 10; ++level) {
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
  SoundBackgroundManager::UnpauseBGMenu();
  if (textMap1) textMap1->text = map1_name;
  CurrentLevelReached = settings().getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED);
}

void UnlockMapInMenu::onStart() { UpdateMenu(); }

void UnlockMapInMenu::UpdateMenu() {
  struct MapLock {
    int threshold;
    Ref<Object>& padlock;
    Ref<Button>& button;
    Ref<Text>& label;
    const std::string& name;
  };
  MapLock maps[] = {{19, gembok2, map2, textMap2, map2_name},
                    {29, gembok3, map3, textMap3, map3_name},
                    {39, gembok4, map4, textMap4, map4_name}};
  for (MapLock& m : maps) {
    if (CurrentLevelReached < m.threshold) return;
    if (m.padlock) m.padlock->setActive(false);
    if (m.button) m.button->interactable = true;
    if (m.label) m.label->text = m.name;
  }
}

void LevelUnlockMap::describe(engine::TypeBuilder<LevelUnlockMap>& type) {
  type.fieldList("buttonlvl", 1, &LevelUnlockMap::buttonlvl)
      .fieldList("buttonlvl", 1, &LevelUnlockMap::buttonlvl_lock, "_lock");
  ENGINE_OPS(type, RefreshMap);
}

void UnlockMapInMenu::describe(engine::TypeBuilder<UnlockMapInMenu>& type) {
  ENGINE_FIELDS(type,
      gembok2, gembok3, gembok4, map2, map3, map4, textMap1, textMap2, textMap3, textMap4, map1_name,
      map2_name, map3_name, map4_name);
  ENGINE_OPS(type, UpdateMenu);
}

}  // namespace Velbrin
