#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/game_services.hpp"

namespace engine {

// Game services kept on this device: signing in uses (and on first use creates) a local account
// file; saved games and leaderboards are files next to it. With an empty directory everything is
// kept in memory. Saved-game and leaderboard names are used in file names only when they are
// 1 to 64 letters, digits, '_' or '-'; anything else is refused (BadInputError / invalid data).
//
// Saved games keep versions: a commit made from the newest version replaces it, a commit made
// from an older opening adds a conflicting version, and the next open keeps one by the strategy.
// A saved-game or leaderboard file that is damaged is kept aside ("<file>.corrupt-<n>") and a
// fresh one begun, so one bad file never blocks every later save or score.
class LocalGameServices : public GameServices {
 public:
  explicit LocalGameServices(std::string directory);

  void activate(const ClientConfiguration& configuration) override;
  bool isAuthenticated() const override { return signedIn_; }
  void authenticate(std::function<void(bool)> done) override;
  std::string userName() const override { return signedIn_ ? account_.userName : ""; }
  std::string userId() const override { return signedIn_ ? account_.id : ""; }
  void authenticateSilently(std::shared_ptr<GameServicesClient> client,
                            std::function<void(SignInStatus)> done) override;

  void openWithAutomaticConflictResolution(
      const std::string& name, ConflictStrategy strategy,
      std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;
  void readBinaryData(const SavedGameMetadata& game,
                      std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) override;
  void commitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update, std::vector<uint8_t> data,
                    std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;

  void loadScores(const std::string& leaderboardId, const LeaderboardQuery& query,
                  std::function<void(const LeaderboardScoreData&)> done) override;
  void reportScore(int64_t value, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void loadUsers(const std::vector<std::string>& ids,
                 std::function<void(const std::vector<UserProfile>&)> done) override;
  // There is no services screen on this device: the game's own board screen, when it gives one,
  // opens instead; otherwise the request is logged. Counted either way.
  void showLeaderboardUI() override;
  void setLeaderboardScreen(std::function<void()> open) { leaderboardScreen_ = std::move(open); }
  int leaderboardScreensShown() const { return leaderboardScreens_; }

  static bool isSafeName(const std::string& name);

  // The newest version's data (empty when none), and a score put on a board, as another device
  // or player would leave them.
  std::vector<uint8_t> savedGameData(const std::string& name);
  void putSavedGameData(const std::string& name, std::vector<uint8_t> data, int64_t playedTimeMs = 0);
  bool putScore(const std::string& leaderboardId, const std::string& userId, const std::string& userName,
                int64_t value);
  // The signed-in player's score on the board; none when not signed in or not on it.
  std::optional<int64_t> localPlayerScore(const std::string& leaderboardId);

 protected:
  struct Account {
    std::string id;
    std::string userName;
  };
  // The local account, read from its file or created; false (logged) when it cannot be.
  bool loadAccount(Account& out);
  bool signedIn_ = false;
  Account account_;

 private:
  struct Version {
    uint64_t version = 0;
    std::string description;
    int64_t playedTimeMs = 0;
    std::vector<uint8_t> data;
    std::optional<uint64_t> progressStamp;
  };
  struct SavedGame {
    std::vector<Version> versions;
    uint64_t nextVersion = 1;
  };
  struct Snapshot {
    std::string name;
    Version base;
  };
  struct BoardEntry {
    std::string userId, userName;
    int64_t value = 0;
  };

  bool readGame(const std::string& name, SavedGame& out);
  bool writeGame(const std::string& name, const SavedGame& game);
  bool readBoard(const std::string& id, std::vector<BoardEntry>& out);
  bool writeBoard(const std::string& id, const std::vector<BoardEntry>& entries);
  bool inMemory() const { return directory_.empty(); }

  std::string directory_;
  bool active_ = false;
  std::map<std::string, SavedGame> memoryGames_;
  std::map<std::string, std::vector<BoardEntry>> memoryBoards_;
  std::map<uint64_t, Snapshot> snapshots_;
  uint64_t nextSnapshot_ = 1;
  int leaderboardScreens_ = 0;
  std::function<void()> leaderboardScreen_;
};

}  // namespace engine
