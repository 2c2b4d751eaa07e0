/*
 * Keeps the gold, diamonds and score in memory and moves them between the settings store, the
 * leaderboard and the score text. onStart reads the three stored values, LoadScore may replace the
 * score once its chain of callbacks has answered, and ScoreUpdater raises it step by step. Save
 * writes all three back, and update calls it each frame while the scene "Shop" is loaded.
 */
#include "game/progress/score_manager.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/game_services.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stored_limits.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

void ScoreManager::onCreate() {
  // An object whose claim is refused starts no leaderboard request.
  if (claimPersistentInstance(this, Instance)) LoadScore();
}

void ScoreManager::LoadScore() {
  if (!GPG_CloudSaveData::isAuthenticated(engine())) return;
  // The callbacks test self and fetch the services again, since either may be gone when an answer
  // comes. The engine is captured by reference, so it has to outlive the pending requests.
  engine::Ref<ScoreManager> self = this;
  NetworkManager::CheckInternet([&e = engine(), self](bool online) {
    if (!online) {
      engine::log("cannot load score, no internet");
      return;
    }
    engine::GameServices* gs = e.get<engine::GameServices>();
    if (!gs) return;
    const std::string board = engine::buildSettings(e).leaderboardId;
    gs->loadScores(board, engine::LeaderboardQuery{}, [&e, self, board](const engine::LeaderboardScoreData& data) {
      // No score of the player on the board yet is no best to take: the stored score stays.
      if (!data.valid || !data.localUserScore) {
        engine::log("error load score");
        return;
      }
      engine::GameServices* gs = e.get<engine::GameServices>();
      if (!self || !gs) return;
      self->Score = static_cast<int32_t>(static_cast<uint32_t>(data.localUserScore->value));
      engine::log("score succes loadeddddd, your score : " + std::to_string(self->Score));
      gs->reportScore(self->Score, board, [&e, self](bool ok) {
        if (!ok) {
          engine::log("error reporting score");
          return;
        }
        if (!self) return;
        // Reached after the board has accepted the report. If the report fails, Score has already
        // changed in memory while the stored score stays as it was.
        settings(e).setInt(P::TAG_SCORE, self->Score);
        engine::log("score succes reporting to leaderboard, your score : " +
                    std::to_string(settings(e).getInt(P::TAG_SCORE, 0)));
        GPG_CloudSaveData::SubmitNewScore(e, self->Score, false);
      });
    });
  });
}

void ScoreManager::onStart() {
  using L = StoredLimits;
  CurrentGold = L::storedInt(settings(engine()), P::TAG_CURRENT_GOLD, CurrentGold, 0, L::kCountMax);
  CurrentDiamond = L::storedInt(settings(engine()), P::TAG_CURRENT_DIAMOND, CurrentDiamond, 0, L::kCountMax);
  Score = L::storedInt(settings(engine()), P::TAG_SCORE, Score, 0, L::kCountMax);
}

void ScoreManager::update() {
  if (scenes().isLoaded("Shop")) Save();
}

void ScoreManager::Save() {
  // Groups the three writes into one transaction that lasts until the end of the method.
  engine::SettingsStore::Transaction group(settings(engine()));
  settings(engine()).setInt(P::TAG_CURRENT_GOLD, CurrentGold);
  settings(engine()).setInt(P::TAG_CURRENT_DIAMOND, CurrentDiamond);
  settings(engine()).setInt(P::TAG_SCORE, Score);
}

bool ScoreManager::scoreText(const engine::Engine& e, int score, std::string& out) {
  int language = GameLanguageManager::language(e);
  if (language != 0 && language != 1) return false;
  // The longest 32-bit result is "-2147483648", 11 characters and the terminator, so 16 is enough.
  // The width of ten includes a minus sign: -5 gives "-000000005".
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010d", score);
  out = std::string(language == 0 ? "SCORE : " : "SKOR : ") + digits;
  return true;
}

engine::Routine ScoreManager::ScoreUpdater(engine::Ref<engine::TextMesh> textMesh, int ScoreToAdd) {
  // The target is fixed once: from 100 with 3 to add, Score passes 101, 102 and 103, with a wait
  // after each. With zero or less to add the loop is not entered and nothing is submitted.
  const int target = Score + ScoreToAdd;
  while (Score < target) {
    ++Score;
    std::string text;
    if (textMesh && scoreText(engine(), Score, text)) textMesh->text = text;
    co_await engine::seconds(0.02);
    // Tested after the wait because Score may have changed meanwhile, for instance through
    // LoadScore's answer. Whatever value has reached the target is the one submitted and stored.
    if (Score >= target) {
      GPG_CloudSaveData::SubmitNewScore(engine(), Score, true);
      settings(engine()).setInt(P::TAG_SCORE, Score);
    }
  }
}

void ScoreManager::describe(engine::TypeBuilder<ScoreManager>& type) {
  ENGINE_FIELDS(type, CurrentGold, CurrentDiamond, Score);
}

}  // namespace Velbrin
