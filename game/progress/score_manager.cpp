#include "game/progress/score_manager.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using engine::settings;
using P = PlayerPrefs_TAG;

void ScoreManager::onCreate() { claimPersistentInstance(this, Instance); }

void ScoreManager::onStart() {
  CurrentGold = settings().getInt(P::TAG_CURRENT_GOLD, CurrentGold);
  CurrentDiamond = settings().getInt(P::TAG_CURRENT_DIAMOND, CurrentDiamond);
  Score = settings().getInt(P::TAG_SCORE, Score);
}

void ScoreManager::update() {
  if (engine::scenes().isLoaded("Shop")) Save();
}

void ScoreManager::Save() {
  settings().setInt(P::TAG_CURRENT_GOLD, CurrentGold);
  settings().setInt(P::TAG_CURRENT_DIAMOND, CurrentDiamond);
  settings().setInt(P::TAG_SCORE, Score);
}

bool ScoreManager::scoreText(int score, std::string& out) {
  int language = GameLanguageManager::language();
  if (language != 0 && language != 1) return false;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010d", score);
  out = std::string(language == 0 ? "SCORE : " : "SKOR : ") + digits;
  return true;
}

engine::Routine ScoreManager::ScoreUpdater(engine::Ref<engine::TextMesh> textMesh, int ScoreToAdd) {
  const int target = Score + ScoreToAdd;
  while (Score < target) {
    ++Score;
    std::string text;
    if (textMesh && scoreText(Score, text)) textMesh->text = text;
    co_await engine::seconds(0.02);
    if (Score >= target) settings().setInt(P::TAG_SCORE, Score);
  }
}

}  // namespace Velbrin
