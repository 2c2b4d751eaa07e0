/*
 * Overrides that stand in front of the local services: a call is passed on when its switch says
 * success, and otherwise answered through later with the chosen failure. Scripted failures never
 * reach the base class, so they leave its accounts, snapshots and scores alone. Most calls are
 * counted or recorded first, whichever way they go.
 */
#include "engine/services/scripted_game_services.hpp"

namespace engine {

void ScriptedGameServices::signInNow(std::string userName) {
  activate({true});
  loadAccount(account_);
  // Set after the load, so that loading the account cannot replace the name.
  account_.userName = std::move(userName);
  signedIn_ = true;
}

void ScriptedGameServices::authenticate(std::function<void(bool)> done) {
  ++authenticateCalls;
  if (signInSucceeds) return LocalGameServices::authenticate(std::move(done));
  later([done = std::move(done)] {
    if (done) done(false);
  });
}

void ScriptedGameServices::authenticateSilently(std::shared_ptr<GameServicesClient> client,
                                                std::function<void(SignInStatus)> done) {
  // Silent attempts are not added to authenticateCalls.
  if (silentSignIn == SignInStatus::Success)
    return LocalGameServices::authenticateSilently(client, std::move(done));
  // The status is copied now, so changing silentSignIn before the answer arrives has no effect on
  // it.
  later([status = silentSignIn, done = std::move(done)] {
    if (done) done(status);
  });
}

void ScriptedGameServices::openWithAutomaticConflictResolution(
    const std::string& name, ConflictStrategy strategy,
    std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
  ++opens;
  if (openStatus == SavedGameStatus::Success)
    return LocalGameServices::openWithAutomaticConflictResolution(name, strategy, std::move(done));
  later([status = openStatus, done = std::move(done)] {
    if (done) done(status, {});
  });
}

void ScriptedGameServices::readBinaryData(
    const SavedGameMetadata& game, std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) {
  ++reads;
  // A scripted failure does not use up the snapshot, so the same metadata can be read again once
  // readStatus is Success.
  if (readStatus == SavedGameStatus::Success) return LocalGameServices::readBinaryData(game, std::move(done));
  later([status = readStatus, done = std::move(done)] {
    if (done) done(status, {});
  });
}

void ScriptedGameServices::commitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                        std::vector<uint8_t> data,
                                        std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
  // Recorded before data is moved away, and for failing commits too. commits and descriptions grow
  // together, so one index fits both; a missing description is stored as an empty one.
  commits.emplace_back(data.begin(), data.end());
  descriptions.push_back(update.description.value_or(""));
  if (commitStatus == SavedGameStatus::Success)
    return LocalGameServices::commitUpdate(game, update, std::move(data), std::move(done));
  later([status = commitStatus, done = std::move(done)] {
    if (done) done(status, {});
  });
}

void ScriptedGameServices::loadScores(const std::string& leaderboardId, const LeaderboardQuery& query,
                                      std::function<void(const LeaderboardScoreData&)> done) {
  if (loadScoresSucceeds) return LocalGameServices::loadScores(leaderboardId, query, std::move(done));
  later([done = std::move(done)] {
    // The failure answer is a default-constructed LeaderboardScoreData.
    if (done) done({});
  });
}

void ScriptedGameServices::reportScore(int64_t value, const std::string& leaderboardId,
                                       std::function<void(bool)> done) {
  // Holds attempted scores, including those answered with false.
  reports.push_back(value);
  if (reportSucceeds) return LocalGameServices::reportScore(value, leaderboardId, std::move(done));
  later([done = std::move(done)] {
    if (done) done(false);
  });
}

}  // namespace engine
