#pragma once
#include <array>
#include <string>

#include "engine/core/engine.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Velbrin {

// A map screen's level buttons: each level's playable button and its locked counterpart. A level
// is playable when "LEVEL_REACHED" is at least its build index. The four map classes differ only
// in their first build index and whether level 1 has a pair.
class LevelUnlockMap : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LevelUnlockMap>& type);
  std::array<engine::Ref<engine::Object>, 10> buttonlvl;       // "buttonlvl1" .. "buttonlvl10"
  std::array<engine::Ref<engine::Object>, 10> buttonlvl_lock;  // "buttonlvl1_lock" .. "buttonlvl10_lock"
  int CurrentLevelReached = 0;

  void onCreate() override;
  void onStart() override;
  void RefreshMap();
  void setButton(engine::Object* btn_enable, engine::Object* btn_disable);

 protected:
  LevelUnlockMap(int map, bool firstLevelHasPair) : map_(map), firstLevelHasPair_(firstLevelHasPair) {}

 private:
  int map_;
  bool firstLevelHasPair_;
};

class levelUnlockMap1 : public LevelUnlockMap {
 public:
  levelUnlockMap1() : LevelUnlockMap(1, false) {}
};
class levelUnlockMap2 : public LevelUnlockMap {
 public:
  levelUnlockMap2() : LevelUnlockMap(2, true) {}
};
class levelUnlockMap3 : public LevelUnlockMap {
 public:
  levelUnlockMap3() : LevelUnlockMap(3, true) {}
};
class levelUnlockMap4 : public LevelUnlockMap {
 public:
  levelUnlockMap4() : LevelUnlockMap(4, true) {}
};

// The map-choice menu: maps 2 to 4 open at "LEVEL_REACHED" 19, 29 and 39.
class UnlockMapInMenu : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<UnlockMapInMenu>& type);
  // Maps 2 to 4: padlock ("gembok2" ..) and button ("map2" ..); maps 1 to 4: label ("textMap1" ..)
  // and the name it shows once open, in English ("map1_name" ..) and Indonesian ("map1_name_indo" ..).
  std::array<engine::Ref<engine::Object>, 3> gembok;
  std::array<engine::Ref<engine::Button>, 3> map;
  std::array<engine::Ref<engine::Text>, 4> textMap;
  std::array<std::string, 4> mapName, mapNameIndo;
  int CurrentLevelReached = 0;

  void onCreate() override;
  void onStart() override;
  void UpdateMenu();

 private:
  const std::string& nameOf(int k) const;
};

// Build index of level n (1 to 10) of map m (1 to 4).
constexpr int levelBuildIndex(int map, int level) { return 8 + 10 * (map - 1) + level; }

}  // namespace Velbrin
