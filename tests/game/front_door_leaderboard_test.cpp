#include "engine/core/log.hpp"
#include "game/progress/online/high_score_table.hpp"
#include "game/progress/online/leaderboard_buttons.hpp"
#include "game/ui/remote_app_update.hpp"
#include "tests/game/front_door_fixture.hpp"

namespace Velbrin::testing {
namespace {
using engine::Color;
using engine::Log;

// The suffix follows the whole rank, not its last digit: 1, 2 and 3 have their own, while 11 to 13
// and 21 to 23 all take TH.
TEST(RankTextTest, SuffixesOnlyForTheFirstThreeRanks) {
  const std::pair<int, const char*> cases[] = {{1, "1ST"},   {2, "2ND"},   {3, "3RD"},   {4, "4TH"},
                                               {11, "11TH"}, {12, "12TH"}, {13, "13TH"}, {21, "21TH"},
                                               {22, "22TH"}, {23, "23TH"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(RankText(rank), text);
  EXPECT_EQ(ScoreText(1234), "1234");
  // 2^32 + 7 is 4294967303; cutting it to 32 bits drops the 2^32 part and leaves 7.
  EXPECT_EQ(ScoreText((int64_t{1} << 32) + 7), "7") << "the low 32 bits";
}

class LeaderboardTest : public FrontDoorTest {
 protected:
  // A grey that matches neither the podium colours nor the player's green, so a row that still has
  // it was not recoloured.
  static constexpr Color kAuthored{0.2f, 0.2f, 0.2f, 1};

  // Builds the table by hand. The Image sits on the row object itself and the three labels are its
  // children, found by name; cell() and colour() rely on that shape. Labels start out reading
  // "authored", which lets a test tell an untouched row from a reset one.
  HighScoreTable* makeTable(int rows) {
    auto* table = eng().createObject("HighScoreTable")->addComponent<HighScoreTable>();
    table->canvasHighScore = makeCanvas("CanvasHighScore", false);
    table->RetryLoadLeaderBoard = makeCanvas("RetryLoadLeaderBoard", false);
    for (int k = 0; k < rows; ++k) {
      engine::Object* r = eng().createObject("Row" + std::to_string(k));
      r->addComponent<engine::Image>()->color = kAuthored;
      for (const char* child : {"posText", "nameText", "scoreText"}) makeText(child, r);
      table->row.push_back(r);
    }
    table->MyPosText = makeText("MyPos");
    table->myNameText = makeText("MyName");
    table->myScoreText = makeText("MyScore");
    return table;
  }
  static std::string cell(HighScoreTable* t, int k, const char* child) {
    return t->row[k]->find(child)->getComponent<engine::Text>()->text;
  }
  static Color colour(HighScoreTable* t, int k) { return t->row[k]->getComponent<engine::Image>()->color; }
  // Others ahead of the player (values 9000, 8000, ...) and the player's own score.
  void board(int othersAhead, int othersBehind, int64_t own) {
    // k runs on from the rivals ahead to those behind, so names and values stay distinct. board(1,
    // 3, 5000) stores 9000 for the first, then 4998, 4997 and 4996. The ranks hold only while the
    // last value ahead stays above the player's own: with six ahead it is 4000, against 1234.
    for (int k = 0; k < othersAhead + othersBehind; ++k) {
      const int64_t value = k < othersAhead ? 9000 - 1000 * k : own - 1 - k;
      services.putScore(kBoard, "other" + std::to_string(k), "Rival " + std::to_string(k), value);
    }
    services.putScore(kBoard, services.userId(), services.userName(), own);
  }
};

TEST_F(LeaderboardTest, FillsRowsColoursThePodiumAndThePlayerAndShowsTheOwnRank) {
  web.online = true;
  services.signInNow("Me");
  startManagers();
  board(6, 0, 1234);  // the player is 7th of 7
  HighScoreTable* table = makeTable(8);
  frames(1);
  table->ShowLeaderBoardUI();
  // No frame has run since the call, so the dashes must be written by ShowLeaderBoardUI itself and
  // not by the answer.
  EXPECT_EQ(cell(table, 0, "posText"), "-") << "reset before any answer";
  frames(8);
  EXPECT_TRUE(table->canvasHighScore->enabled());
  EXPECT_FALSE(table->RetryLoadLeaderBoard->enabled());
  EXPECT_EQ(cell(table, 0, "posText"), "1ST");
  EXPECT_EQ(cell(table, 0, "nameText"), "Rival 0");
  EXPECT_EQ(cell(table, 0, "scoreText"), "9000");
  EXPECT_EQ(cell(table, 3, "posText"), "4TH");
  EXPECT_EQ(cell(table, 6, "posText"), "7TH");
  EXPECT_EQ(cell(table, 6, "nameText"), "Me");
  EXPECT_EQ(cell(table, 6, "scoreText"), "1234");
  // Seven scores meet eight rows, so the last row has no entry and keeps the dashes of the reset.
  for (const char* child : {"posText", "nameText", "scoreText"}) EXPECT_EQ(cell(table, 7, child), "-");
  EXPECT_EQ(colour(table, 0), (Color{1, 0, 1, 1}));
  EXPECT_EQ(colour(table, 1), (Color{0, 1, 1, 1}));
  EXPECT_EQ(colour(table, 2), (Color{1, 235.0f / 255, 4.0f / 255, 1}));
  EXPECT_EQ(colour(table, 3), kAuthored);
  EXPECT_EQ(colour(table, 6), (Color{0, 1, 0, 1})) << "the player's own row beyond the podium";
  EXPECT_EQ(colour(table, 7), kAuthored);
  EXPECT_EQ(table->MyPosText->text, "7TH");
  EXPECT_EQ(table->myNameText->text, "Me");
  EXPECT_EQ(table->myScoreText->text, "1234");
  // The spinner's clone still exists after the answer and is merely inactive. The assert guards
  // the dereference on the next line.
  ASSERT_TRUE(table->CanvasCircleClone);
  EXPECT_FALSE(table->CanvasCircleClone->activeSelf()) << "the spinner goes with the answer";
}

// Rank 2 qualifies for both the podium colour and the player's green; the podium colour wins.
TEST_F(LeaderboardTest, PlayerOnThePodiumKeepsThePodiumColour) {
  web.online = true;
  services.signInNow("Me");
  startManagers();
  // Five scores for three rows: 9000, 5000, 4998, 4997 and 4996, which puts the player second and
  // leaves the last two without a row.
  board(1, 3, 5000);
  HighScoreTable* table = makeTable(3);
  frames(1);
  table->ShowLeaderBoardUI();
  frames(8);
  EXPECT_EQ(cell(table, 1, "nameText"), "Me");
  EXPECT_EQ(colour(table, 1), (Color{0, 1, 1, 1}));
  EXPECT_EQ(cell(table, 2, "posText"), "3RD") << "scores beyond the last row are not shown";
  EXPECT_EQ(table->MyPosText->text, "2ND");
}

// One table goes through three states in turn, and the text left by one state is what the next is
// compared with, so the order of the blocks matters.
TEST_F(LeaderboardTest, SignedOutOfflineAndInvalidAnswers) {
  startManagers();
  HighScoreTable* table = makeTable(2);
  frames(1);
  table->ShowLeaderBoardUI();  // signed out: not even reset
  frames(4);
  EXPECT_EQ(cell(table, 0, "posText"), "authored");

  services.signInNow("Me");
  table->ShowLeaderBoardUI();  // offline: reset, not opened
  frames(4);
  EXPECT_EQ(cell(table, 0, "posText"), "-");
  EXPECT_FALSE(table->canvasHighScore->enabled());

  web.online = true;
  services.loadScoresSucceeds = false;
  // The retry component is given no reference to the table, yet its call has to reopen it.
  auto* retry = eng().createObject("Retry")->addComponent<RetryLoadLeaderboard>();
  retry->ReloadLeaderBoard();
  frames(8);
  EXPECT_TRUE(table->canvasHighScore->enabled());
  EXPECT_TRUE(table->RetryLoadLeaderBoard->enabled());
  EXPECT_TRUE(Log::contains("Failed to retrieved score"));
  // A failed load leaves the rank at its dash, while the name is still filled in, since it comes
  // from the signed-in user and not from the scores.
  EXPECT_EQ(table->MyPosText->text, "-");
  EXPECT_EQ(table->myNameText->text, "Me");
}

TEST_F(FrontDoorTest, UserNameLabelInBothLanguagesSignedInAndOut) {
  startManagers();
  auto* label = makeText("UserName");
  label->object().addComponent<getUserName>();
  const struct {
    int language;
    bool signedIn;
    const char* expect;
  } cases[] = {
      {0, false, "USERNAME : NOT CONNECTED PLAY GAMES"},
      {1, false, "NAMA PENGGUNA : TIDAK TERHUBUNG PLAY GAMES"},
      {2, false, "NAMA PENGGUNA : TIDAK TERHUBUNG PLAY GAMES"},  // left as it was
      {1, true, "NAMA PENGGUNA : RIN SATO"},
      {0, true, "USERNAME : RIN SATO"},
  };
  // The order of the rows matters. Language 2 writes nothing, so its row expects the text of the
  // row before it, and nothing here signs out again, so the signed-out rows come first.
  for (const auto& c : cases) {
    if (c.signedIn) services.signInNow("Rin Sato");
    setLanguage(c.language);
    frames(3);
    EXPECT_EQ(label->text, c.expect) << "language " << c.language;
  }
}

// Home reached from the pause panel keeps the stopped clock; the label still follows sign-in.
TEST_F(FrontDoorTest, UserNameLabelFollowsSignInWithTheClockStopped) {
  startManagers();
  auto* label = makeText("UserName");
  label->object().addComponent<getUserName>();
  setLanguage(0);
  frames(2);
  // Frames go on while scaled time stands still, so a label that waited on scaled time would never
  // change here.
  eng().time().timeScale = 0;
  services.signInNow("Rin Sato");
  frames(2);
  EXPECT_EQ(label->text, "USERNAME : RIN SATO");
}

}  // namespace
}  // namespace Velbrin::testing
