#pragma once
#include <string>

namespace engine {
class RunReport;
}

namespace Velbrin {

// What the run report says of the current scene's boss, kept after the boss object is gone.
struct BossRecord {
  std::string type;  // "BossBattle1" or "BossBattle2"; empty: no boss in this scene
  int health = 0;
  bool defeated = false;
  int scene = -1;  // the scene load the boss belongs to
};

BossRecord& bossRecord();

// Adds "boss", "boss_health" and "boss_defeated" to the run report (null without a boss).
void addBossReportFields(engine::RunReport& report);

}  // namespace Velbrin
