#include "game/progress/level_unlock.hpp"

#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/sound_controls.hpp"

namespace Velbrin {
using namespace engine;

void LevelUnlockMap::onCreate() {
  SoundBackgroundManager::UnpauseBGMenu();
  CurrentLevelReached = settings().getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED);
}

void LevelUnlockMap::onStart() { RefreshMap(); }

void LevelUnlockMap::RefreshMap() {
  const Ref<Object>* open[10] = {&buttonlvl1, &buttonlvl2, &buttonlvl3, &buttonlvl4, &buttonlvl5,
                                 &buttonlvl6, &buttonlvl7, &buttonlvl8, &buttonlvl9, &buttonlvl10};
  const Ref<Object>* locked[10] = {&buttonlvl1_lock, &buttonlvl2_lock, &buttonlvl3_lock, &buttonlvl4_lock,
                                   &buttonlvl5_lock, &buttonlvl6_lock, &buttonlvl7_lock, &buttonlvl8_lock,
                                   &buttonlvl9_lock, &buttonlvl10_lock};
  // The thresholds rise by one per level, so the walk stops at the first locked level.
  for (int level = firstLevelHasPair_ ? 1 : 2; level <= 10; ++level) {
    if (CurrentLevelReached < levelBuildIndex(map_, level)) break;
    setButton(open[level - 1]->get(), locked[level - 1]->get());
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

}  // namespace Velbrin
