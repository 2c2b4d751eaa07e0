/*
 * Registers one callback that, when the run report is filled, takes the diamonds from the live
 * ScoreManager or else from the store, then asks the local services for the leaderboard best and
 * the saved cloud record, leaving out each key it finds no value for.
 */
#include "game/progress/online/online_report.hpp"

#include "engine/core/run_report.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/store/settings_store.hpp"
#include "game/progress/online/cloud_record.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {

void addOnlineReportFields(engine::RunReport& report) {
  report.addFiller([](engine::Engine& e, nlohmann::ordered_json& j) {
    // The live count comes first because the stored one may lag behind it until ScoreManager::Save
    // runs.
    if (ScoreManager* score = ScoreManager::instance()) j["diamonds"] = score->CurrentDiamond;
    else if (engine::SettingsStore* store = e.get<engine::SettingsStore>();
             store && store->hasKey(PlayerPrefs_TAG::TAG_CURRENT_DIAMOND))
      j["diamonds"] = store->getInt(PlayerPrefs_TAG::TAG_CURRENT_DIAMOND);

    // Only the services kept on this device can be read back without a request.
    auto* local = dynamic_cast<engine::LocalGameServices*>(e.get<engine::GameServices>());
    if (!local) return;
    if (auto best = local->localPlayerScore(engine::buildSettings(e).leaderboardId))
      j["leaderboard_best"] = *best;
    const std::vector<uint8_t> bytes = local->savedGameData(GPG_CloudSaveData::SAVE_NAME);
    const std::string record(bytes.begin(), bytes.end());
    // The record's second field is LEVEL_REACHED.
    const size_t first = record.find('|');
    if (first == std::string::npos) return;
    const size_t second = record.find('|', first + 1);
    // For "7|12|3" first is 1 and second is 4, so substr(2, 2) gives "12". Without a second
    // separator the count is huge and substr stops at the end of the record.
    if (auto level = CloudRecord::parseInt(record.substr(first + 1, second - first - 1)))
      j["cloud_level_reached"] = *level;
  });
}

}  // namespace Velbrin
