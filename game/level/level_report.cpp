/*
 * Adds a filler to the run report that looks up the score, settings, game manager and hero when it
 * runs, so the values are those of that moment and absent objects leave their fields out.
 */
#include "game/level/level_report.hpp"

#include "engine/core/run_report.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/finishline_controller.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/score_manager.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {

void addLevelReportFields(engine::RunReport& report) {
  report.addFiller([](engine::Engine& e, nlohmann::ordered_json& j) {
    if (ScoreManager* score = ScoreManager::instance()) j["score"] = score->Score;
    // A missing key leaves the field out, so a reader can tell "nothing stored" from a stored
    // number.
    if (engine::SettingsStore* store = e.get<engine::SettingsStore>();
        store && store->hasKey(PlayerPrefs_TAG::TAG_LEVEL_REACHED))
      j["level_reached"] = store->getInt(PlayerPrefs_TAG::TAG_LEVEL_REACHED);
    GameManager* gm = GameManager::i.get();
    // Outside a level the report ends here, with at most the score and the level reached.
    if (!gm) return;
    const bool won = FinishlineController::finished() || (gm->CanvasWin && gm->CanvasWin->object().activeSelf());
    const bool failed = gm->CanvasFailed && gm->CanvasFailed->object().activeSelf();
    // Won is tested first, so it stands even if the failed panel is active too.
    j["outcome"] = won ? "won" : failed ? "failed" : "playing";
    PlayerController* hero = PlayerController::i.get();
    // Written even without a hero, as false; position and health are then left out.
    j["hero_alive"] = hero && !hero->dead;
    if (hero) {
      j["hero_x"] = hero->object().position().x;
      j["hero_y"] = hero->object().position().y;
      j["health"] = hero->healthPoint;
    }
    j["gold"] = gm->gold;
    j["bonus"] = gm->bonus;
    j["ammo"] = gm->peluru;
    j["time_left"] = gm->TimeLimit;
  });
}

}  // namespace Velbrin
