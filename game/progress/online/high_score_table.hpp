#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Velbrin {

// "1ST", "2ND", "3RD", and "TH" for every other rank ("11TH", "21TH", "22TH").
std::string RankText(int rank);
// A 64-bit score as the table shows it: its low 32 bits, signed, in decimal.
std::string ScoreText(int64_t value);

// The game's own leaderboard screen: the top scores with rank, name and score, the podium and
// the player's row coloured, and the player's own rank and score apart from the rows.
class HighScoreTable : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<HighScoreTable>& type);
  static inline engine::Ref<HighScoreTable> i;

  engine::Ref<engine::Canvas> canvasHighScore;
  engine::Ref<engine::Canvas> RetryLoadLeaderBoard;
  // Top to bottom; each has an Image and the children "posText", "nameText", "scoreText".
  std::vector<engine::Ref<engine::Object>> row;
  engine::Ref<engine::Text> MyPosText;
  engine::Ref<engine::Text> myNameText;
  engine::Ref<engine::Text> myScoreText;
  engine::Ref<engine::Object> CanvasCircleClone;

  void onCreate() override;
  // Signed in and online: opens the table and fills it as the answers arrive.
  void ShowLeaderBoardUI();

 private:
  void clearTexts();
  void loadOwnScore();
};

// The retry button of the table's "not valid" panel.
class RetryLoadLeaderboard : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<RetryLoadLeaderboard>& type);
  void ReloadLeaderBoard();
};

}  // namespace Velbrin
