/*
 * Turns a finished run into stored results, a gold reward and one line of text for the win panel.
 * The old record is read before storing and the new one after, and the text compares the two.
 */
#include "game/level/level_results_at_finish.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/labels.hpp"
#include "game/progress/level_results.hpp"
#include "game/progress/score_manager.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {

void recordLevelResults(int buildIndex, engine::Object* line) {
  GameManager* gm = GameManager::i.get();
  if (!gm) return;
  engine::SettingsStore& store = engine::settings(gm->engine());
  // Must come before the store call: afterwards the record may already hold this run, and the time
  // could not be compared with the earlier best.
  const LevelResults::Record before = LevelResults::record(store, buildIndex);
  const LevelResults::Run run{buildIndex, gm->elapsed(), gm->coinsTaken, gm->coinsTotal, gm->hit};
  const int newStars = LevelResults::store(store, run);
  // Pays for the stars that storing reports as new, not for the run's whole rating, so with no new
  // stars there is no reward.
  const int reward = newStars * LevelResults::kGoldPerNewStar;
  if (reward > 0)
    if (ScoreManager* score = ScoreManager::instance()) {
      score->CurrentGold += reward;
      score->Save();
    }
  const LevelResults::Record now = LevelResults::record(store, buildIndex);
  engine::log("level results: " + std::to_string(LevelResults::starsFor(run)) + " stars, " +
              LevelResults::timeText(run.seconds) + ", coins " + std::to_string(run.coinsTaken) + "/" +
              std::to_string(run.coinsTotal) + (reward > 0 ? ", +" + std::to_string(reward) + " gold" : ""));

  const bool indonesian = GameLanguageManager::language(gm->engine()) == 1;
  std::string text = LevelResults::starText(LevelResults::starsFor(run)) + "   " +
                     (indonesian ? "WAKTU " : "TIME ") + LevelResults::timeText(run.seconds);
  // With an earlier best of 50 seconds, a run of 62 shows the best of 50 beside it, while a run of
  // 45 that became the record is marked as new. An earlier best of 0 means there is no time to
  // compare, so neither remark appears.
  if (before.bestSeconds > 0 && now.bestSeconds < run.seconds)
    text +=
        std::string(indonesian ? " (TERBAIK " : " (BEST ") + LevelResults::timeText(now.bestSeconds) + ")";
  else if (before.bestSeconds > 0)
    text += indonesian ? " (REKOR BARU)" : " (NEW BEST)";
  text += std::string(indonesian ? "   KOIN " : "   COINS ") + std::to_string(run.coinsTaken) + "/" +
          std::to_string(run.coinsTotal);
  if (reward > 0) text += "   +" + std::to_string(reward) + (indonesian ? " EMAS" : " GOLD");
  // A null `line` is ignored by setLabel; the results are stored by then in either case.
  setLabel(line, text);
}

}  // namespace Velbrin
