/*
 * Keeps one boss record for the whole process and registers a filler that copies it into the run
 * report.
 */
#include "game/bosses/boss_report.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/run_report.hpp"

namespace Velbrin {

BossRecord& bossRecord() {
  static BossRecord record;
  return record;
}

void addBossReportFields(engine::RunReport& report) {
  report.addFiller([](engine::Engine& e, nlohmann::ordered_json& j) {
    const BossRecord& r = bossRecord();
    // A record from scene load 3 writes nothing once load 4 is active.
    if (r.type.empty() || e.scenes().activeScene().id != r.scene) return;
    j["boss"] = r.type;
    j["boss_health"] = r.health;
    j["boss_defeated"] = r.defeated;
  });
}

}  // namespace Velbrin
