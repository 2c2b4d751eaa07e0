/*
 * Fills the game's own leaderboard screen from the game services. ShowLeaderBoardUI resets the
 * texts, probes the connection, and then chains three requests: the top scores, the profiles of
 * their users, and a second score query for the player's own line. Each step starts from the
 * previous one's answer, so the callbacks hold a Ref to the table and stop if it has gone. The row
 * objects come from the scene, and their number limits how many scores are shown.
 */
#include "game/progress/online/high_score_table.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/game_services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/loading/canvas_circle_loading.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {
using namespace engine;

// Only the exact ranks 1, 2 and 3 get their own suffix; the last digit plays no part.
std::string RankText(int rank) {
  const char* suffix = rank == 1 ? "ST" : rank == 2 ? "ND" : rank == 3 ? "RD" : "TH";
  return std::to_string(rank) + suffix;
}

std::string ScoreText(int64_t value) {
  // Going through the unsigned types keeps the value modulo 2^32 before the sign is read:
  // 4294967301 shows as 5, and 3000000000 as -1294967296.
  return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
}

namespace {

// A row without the child, or a child without a Text, is skipped, so an incomplete row does not
// stop the rest of the table.
void setChildText(Object& rowObject, const char* child, const std::string& text) {
  Object* o = rowObject.find(child);
  Text* t = o ? o->getComponent<Text>() : nullptr;
  if (t) t->text = text;
}

// The podium colours are tested before ownership: a player ranked 2 gets the second-place colour,
// and the green own-row colour applies only outside the first three ranks.
void colourRow(Object& rowObject, int rank, bool ownRow) {
  Image* background = rowObject.getComponent<Image>();
  if (!background) return;
  if (rank == 1) background->color = {1, 0, 1, 1};
  else if (rank == 2) background->color = {0, 1, 1, 1};
  else if (rank == 3) background->color = {1, 235.0f / 255, 4.0f / 255, 1};
  else if (ownRow) background->color = {0, 1, 0, 1};
}

}  // namespace

void HighScoreTable::onCreate() { claimSceneInstance(this, i); }

// The dashes are also the final text wherever no answer fills a place, for example in row 6 when
// only five scores arrive.
void HighScoreTable::clearTexts() {
  for (const Ref<Object>& r : row) {
    if (!r) continue;
    setChildText(*r, "posText", "-");
    setChildText(*r, "nameText", "-");
    setChildText(*r, "scoreText", "-");
  }
  for (Text* t : {MyPosText.get(), myNameText.get(), myScoreText.get()})
    if (t) t->text = "-";
}

void HighScoreTable::ShowLeaderBoardUI() {
  GameServices* services = engine().get<GameServices>();
  if (!services || !services->isAuthenticated()) return;
  clearTexts();
  Ref<HighScoreTable> self = this;
  NetworkManager::CheckInternet([&e = engine(), self](bool online) {
    // Offline, the canvas is not opened and no request is sent; the texts have already been reset.
    if (!self || !online) return;
    GameServices* gs = e.get<GameServices>();
    if (!gs) return;
    // The clone is kept in a member so that the scores answer can hide it again.
    self->CanvasCircleClone = CloneCanvasCircleloading(self->engine(), true);
    if (self->canvasHighScore) self->canvasHighScore->setEnabled(true);
    LeaderboardQuery top;
    // Without a client, which exists only after a sign-in through Login, the query keeps its
    // default row count.
    if (GPG_CloudSaveData::mClient) top.rowCount = GPG_CloudSaveData::mClient->maxResultsForLoadScores;
    gs->loadScores(buildSettings(e).leaderboardId, top, [&e, self](const LeaderboardScoreData& data) {
      if (!self) return;
      if (self->CanvasCircleClone) self->CanvasCircleClone->setActive(false);
      // An invalid answer brings up the retry canvas but does not end the chain; any scores it
      // carries are still shown.
      if (!data.valid && self->RetryLoadLeaderBoard) self->RetryLoadLeaderBoard->setEnabled(true);
      GameServices* gs2 = e.get<GameServices>();
      if (!gs2) return;
      std::vector<std::string> ids;
      // The ids are collected in score order because the fill below pairs profiles[k] with
      // scores[k] by position. A change to either order would put names on the wrong rows.
      for (const LeaderboardScore& s : data.scores) ids.push_back(s.userId);
      // Copied because the profiles arrive in another callback, which must not rely on the
      // answer's reference.
      std::vector<LeaderboardScore> scores = data.scores;
      gs2->loadUsers(ids, [&e, self, scores](const std::vector<UserProfile>& profiles) {
        if (!self) return;
        GameServices* gs3 = e.get<GameServices>();
        const std::string ownId = gs3 ? gs3->userId() : "";
        // Stops at the shorter list: ten scores on eight rows fill eight.
        for (size_t k = 0; k < scores.size() && k < self->row.size(); ++k) {
          Object* r = self->row[k].get();
          if (!r) continue;
          const LeaderboardScore& s = scores[k];
          setChildText(*r, "posText", RankText(s.rank));
          // With fewer profiles than scores, the remaining rows show rank and score and keep the
          // dash as name.
          if (k < profiles.size()) setChildText(*r, "nameText", profiles[k].userName);
          setChildText(*r, "scoreText", ScoreText(s.value));
          colourRow(*r, s.rank, s.userId == ownId);
        }
        self->loadOwnScore();
      });
    });
  });
}

// The name is set at once, while rank and score wait for the query. If the player is not among the
// returned scores, those two keep their dashes.
void HighScoreTable::loadOwnScore() {
  GameServices* gs = engine().get<GameServices>();
  if (!gs) return;
  if (myNameText) myNameText->text = gs->userName();
  Ref<HighScoreTable> self = this;
  gs->loadScores(buildSettings(engine()).leaderboardId, LeaderboardQuery{}, [&e = engine(), self](const LeaderboardScoreData& data) {
    if (!self) return;
    if (data.scores.empty()) {
      log("Failed to retrieved score");
      return;
    }
    GameServices* now = e.get<GameServices>();
    const std::string ownId = now ? now->userId() : "";
    for (const LeaderboardScore& s : data.scores) {
      if (s.userId != ownId) continue;
      if (self->MyPosText) self->MyPosText->text = RankText(s.rank);
      if (self->myScoreText) self->myScoreText->text = ScoreText(s.value);
      return;
    }
  });
}

void RetryLoadLeaderboard::ReloadLeaderBoard() {
  // A retry repeats the whole chain, including the sign-in check and the probe.
  if (HighScoreTable* table = HighScoreTable::i.get()) table->ShowLeaderBoardUI();
}

void HighScoreTable::describe(engine::TypeBuilder<HighScoreTable>& type) {
  // CanvasCircleClone is left out because ShowLeaderBoardUI assigns it at run time.
  ENGINE_FIELDS(type, canvasHighScore, RetryLoadLeaderBoard, row, MyPosText, myNameText, myScoreText);
  ENGINE_OPS(type, ShowLeaderBoardUI);
}

void RetryLoadLeaderboard::describe(engine::TypeBuilder<RetryLoadLeaderboard>& type) {
  ENGINE_OPS(type, ReloadLeaderBoard);
}

}  // namespace Velbrin
