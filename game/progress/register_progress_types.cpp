/*
 * Registers the level-select types: four map screens that share one list of fields, and the menu
 * that chooses between maps. addMapScreen holds the shared list, so a change to it reaches all
 * four screens at once.
 */
#include "game/progress/register_progress_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/level_unlock.hpp"

namespace Velbrin {
using engine::TypeRegistry;

namespace {
// The member pointers are those of LevelUnlockMap, so T has to derive from it; only the registered
// type and its name differ between calls.
template <class T>
void addMapScreen(const char* name) {
  using L = LevelUnlockMap;
  // Buttons and locks run in pairs from 1 to 10, so an added level needs an entry in both groups.
  TypeRegistry::add<T>(name)
      .field("buttonlvl1", &L::buttonlvl1).field("buttonlvl2", &L::buttonlvl2).field("buttonlvl3", &L::buttonlvl3)
      .field("buttonlvl4", &L::buttonlvl4).field("buttonlvl5", &L::buttonlvl5).field("buttonlvl6", &L::buttonlvl6)
      .field("buttonlvl7", &L::buttonlvl7).field("buttonlvl8", &L::buttonlvl8).field("buttonlvl9", &L::buttonlvl9)
      .field("buttonlvl10", &L::buttonlvl10)
      .field("buttonlvl1_lock", &L::buttonlvl1_lock).field("buttonlvl2_lock", &L::buttonlvl2_lock)
      .field("buttonlvl3_lock", &L::buttonlvl3_lock).field("buttonlvl4_lock", &L::buttonlvl4_lock)
      .field("buttonlvl5_lock", &L::buttonlvl5_lock).field("buttonlvl6_lock", &L::buttonlvl6_lock)
      .field("buttonlvl7_lock", &L::buttonlvl7_lock).field("buttonlvl8_lock", &L::buttonlvl8_lock)
      .field("buttonlvl9_lock", &L::buttonlvl9_lock).field("buttonlvl10_lock", &L::buttonlvl10_lock)
      .op("RefreshMap", &L::RefreshMap);
}
}  // namespace

void registerProgressTypes() {
  // The name is passed separately because a template cannot turn T into a string, so both must be
  // changed together.
  addMapScreen<levelUnlockMap1>("levelUnlockMap1");
  addMapScreen<levelUnlockMap2>("levelUnlockMap2");
  addMapScreen<levelUnlockMap3>("levelUnlockMap3");
  addMapScreen<levelUnlockMap4>("levelUnlockMap4");
  using U = UnlockMapInMenu;
  // Map 1 has a text and a name but no gembok or map field; those two groups start at 2.
  TypeRegistry::add<UnlockMapInMenu>("UnlockMapInMenu")
      .field("gembok2", &U::gembok2).field("gembok3", &U::gembok3).field("gembok4", &U::gembok4)
      .field("map2", &U::map2).field("map3", &U::map3).field("map4", &U::map4)
      .field("textMap1", &U::textMap1).field("textMap2", &U::textMap2)
      .field("textMap3", &U::textMap3).field("textMap4", &U::textMap4)
      .field("map1_name", &U::map1_name).field("map2_name", &U::map2_name)
      .field("map3_name", &U::map3_name).field("map4_name", &U::map4_name)
      .op("UpdateMenu", &U::UpdateMenu);
}

}  // namespace Velbrin
