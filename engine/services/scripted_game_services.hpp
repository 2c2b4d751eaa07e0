#pragma once
#include <string>
#include <vector>

#include "engine/services/local_game_services.hpp"

namespace engine {

// Game services for tests: the local services kept in memory, with failures, slow answers and a
// record of what was asked set in code.
class ScriptedGameServices : public LocalGameServices {
 public:
  ScriptedGameServices() : LocalGameServices("") {}

  bool signInSucceeds = true;
  SignInStatus silentSignIn = SignInStatus::Success;
  SavedGameStatus openStatus = SavedGameStatus::Success;
  SavedGameStatus readStatus = SavedGameStatus::Success;
  SavedGameStatus commitStatus = SavedGameStatus::Success;
  bool reportSucceeds = true;
  bool loadScoresSucceeds = true;

  // Answers arrive this many frames after the call (at least one).
  void setAnswerDelayFrames(int frames) { answerDelayFrames_ = frames; }
  // A player who signed in earlier in the process.
  void signInNow(std::string userName = "Player");

  int authenticateCalls = 0;
  int opens = 0;
  int reads = 0;
  std::vector<std::string> commits;  // the committed bytes, as text
  std::vector<std::string> descriptions;
  std::vector<int64_t> reports;

  void authenticate(std::function<void(bool)> done) override;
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
};

}  // namespace engine
