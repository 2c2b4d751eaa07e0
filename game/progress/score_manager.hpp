#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class TextMesh;
}

namespace Velbrin {

// The player's gold, diamonds and cumulative score while the game runs; takes the best score from
// the leaderboard when created, counts the score up on a level's score text and submits it when a
// count-up ends. Persistent.
class ScoreManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ScoreManager>& type);
  static inline engine::Ref<ScoreManager> Instance;
  static ScoreManager* instance() { return Instance.get(); }

  int CurrentGold = 0;
  int CurrentDiamond = 0;
  int Score = 0;

  void onCreate() override;
  void onStart() override;
  void update() override;

  void Save();
  // Signed in and online: takes the player's leaderboard score, reports it again and stores it.
  void LoadScore();
  // Counts Score up by ScoreToAdd, one step each 0.02 s, writing "SCORE : 0000000123" on the text;
  // at the end submits the score with a cloud save after it.
  engine::Routine ScoreUpdater(engine::Ref<engine::TextMesh> textMesh, int ScoreToAdd);
  // "SCORE : " or "SKOR : " and the ten-digit score; false for a language with no text.
  static bool scoreText(const engine::Engine& e, int score, std::string& out);
};

}  // namespace Velbrin
