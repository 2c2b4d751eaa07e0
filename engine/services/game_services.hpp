#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/services/answer_queue.hpp"

namespace engine {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class SignInStatus {
  Success, UiSignInRequired, DeveloperError, NetworkError, InternalError, Canceled, AlreadyInProgress,
  Failed, NotAuthenticated
};
const char* statusName(SavedGameStatus s);  // "Success", "TimeoutError", ...
const char* statusName(SignInStatus s);

// Which version an open keeps when several were committed from stale copies.
enum class ConflictStrategy { UseLongestPlaytime, UseMostRecentlySaved };

struct ClientConfiguration {
  bool savedGamesEnabled = false;
};

// A platform client made from a configuration; the leaderboard table reads its row count.
struct GameServicesClient {
  ClientConfiguration configuration;
  int maxResultsForLoadScores = 25;
  bool authenticated = false;
};

// An opened saved game. `snapshot` identifies this opening: read or commit it once.
// `progressStamp` is the writer's own mark of when the progress in it was made, kept beside the
// data as played time is; none for a game written without one.
struct SavedGameMetadata {
  std::string name;
  std::string description;
  int64_t playedTimeMs = 0;
  uint64_t version = 0;
  uint64_t snapshot = 0;
  std::optional<uint64_t> progressStamp;
};

// Fields left empty keep the saved game's current value.
struct SavedGameUpdate {
  std::optional<std::string> description;
  std::optional<int64_t> playedTimeMs;
  std::optional<uint64_t> progressStamp;
};

struct LeaderboardScore {
  std::string userId;
  int rank = 0;  // 1 for the best
  int64_t value = 0;
};

// Defaults: the top of the public, all-time board.
struct LeaderboardQuery {
  int start = 0;       // rank − 1 of the first row
  int rowCount = 25;
};

struct LeaderboardScoreData {
  bool valid = false;
  std::vector<LeaderboardScore> scores;
  std::optional<LeaderboardScore> localUserScore;  // the signed-in user's, when on the board
};

struct UserProfile {
  std::string id;
  std::string userName;
};

// Game services (sign-in, saved games, leaderboards). Every answer arrives on the game thread in a
// later frame, never during the call; add the services to the engine (as GameServices) so answers
// are delivered.
// Callers that are signed out get a failure status (saved games) or an invalid answer.
class GameServices : public Subsystem {
 public:
  GameServices();
  ~GameServices() override;
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Initialises the platform with the configuration and makes it the active social platform.
  virtual void activate(const ClientConfiguration& configuration) = 0;

  virtual bool isAuthenticated() const = 0;
  virtual void authenticate(std::function<void(bool)> done) = 0;
  virtual std::string userName() const = 0;
  virtual std::string userId() const = 0;

  std::shared_ptr<GameServicesClient> createClient(const ClientConfiguration& configuration);
  virtual void authenticateSilently(std::shared_ptr<GameServicesClient> client,
                                    std::function<void(SignInStatus)> done) = 0;

  virtual void openWithAutomaticConflictResolution(
      const std::string& name, ConflictStrategy strategy,
      std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
  virtual void readBinaryData(const SavedGameMetadata& game,
                              std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) = 0;
  virtual void commitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                            std::vector<uint8_t> data,
                            std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;

  virtual void loadScores(const std::string& leaderboardId, const LeaderboardQuery& query,
                          std::function<void(const LeaderboardScoreData&)> done) = 0;
  // Keeps the best value per player.
  virtual void reportScore(int64_t value, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
  virtual void loadUsers(const std::vector<std::string>& ids,
                         std::function<void(const std::vector<UserProfile>&)> done) = 0;
  virtual void showLeaderboardUI() = 0;

  void beginFrame() override { answers_.runDue(); }

 protected:
  // Delivers an answer `answerDelayFrames` frames from now.
  void later(std::function<void()> answer) { answers_.post(std::move(answer), answerDelayFrames_); }
  int answerDelayFrames_ = 1;

 private:
  AnswerQueue answers_;
};

}  // namespace engine
