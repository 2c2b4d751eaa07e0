/*
 * Keeps score boards as lists of player entries, in memory or in one JSON file each, and answers
 * queries about them. A change reads the whole board, alters the list and writes it all back.
 * Ranks are not stored but come from sorting when scores are loaded. Calls that take a callback do
 * their reading and writing at once and hand the finished result to later(). Board names pass
 * isSafeName() before they are used to read a board.
 */
#include <algorithm>
#include <map>

#include "engine/core/log.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/services/local_services_files.hpp"

// Leaderboards: one file of scores per board, each player's best kept.
namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
using namespace local_services;

// A board that does not exist yet reads as empty and succeeds. A damaged one also leaves the list
// empty, but the result is then what keepAside() returns; on false a caller must not write the
// board.
bool LocalGameServices::readBoard(const std::string& id, std::vector<BoardEntry>& out) {
  out.clear();
  if (inMemory()) {
    auto it = memoryBoards_.find(id);
    if (it != memoryBoards_.end()) out = it->second;
    return true;
  }
  fs::path path = fs::path(directory_) / "leaderboards" / (id + ".json");
  json j;
  FileRead r = readJson(path, j);
  if (r == FileRead::Missing) return true;
  const auto damaged = [&](const std::string& what) {
    // Drops the entries read before the bad one, so half a board is not taken for the whole.
    out.clear();
    return keepAside(path, what);
  };
  if (r == FileRead::Bad) return damaged("it is not a JSON object");
  const json& scores = j.contains("scores") ? j["scores"] : json::array();
  if (!scores.is_array()) return damaged("\"scores\" is not a list");
  for (const json& s : scores) {
    BoardEntry entry;
    // A score needs its userId and value; userName may be absent and then falls back to an empty
    // string.
    if (!s.is_object() || !s.contains("userId") || !s.contains("value") || !field(s, "userId", std::string(), entry.userId) ||
        !field(s, "userName", std::string(), entry.userName) || !field(s, "value", int64_t{0}, entry.value))
      return damaged("a score is malformed");
    out.push_back(std::move(entry));
  }
  return true;
}

bool LocalGameServices::writeBoard(const std::string& id, const std::vector<BoardEntry>& entries) {
  if (inMemory()) {
    memoryBoards_[id] = entries;
    return true;
  }
  json scores = json::array();
  for (const BoardEntry& e : entries)
    scores.push_back({{"userId", e.userId}, {"userName", e.userName}, {"value", e.value}});
  return writeJson(fs::path(directory_) / "leaderboards" / (id + ".json"), json{{"scores", scores}});
}

// With 50 stored, a 40 leaves both value and name as they were, and a 60 replaces both. The board
// is written back either way, so true means it was stored, not that the score was a new best.
bool LocalGameServices::putScore(const std::string& leaderboardId, const std::string& userId,
                                 const std::string& userName, int64_t value) {
  std::vector<BoardEntry> entries;
  if (!isSafeName(leaderboardId) || !readBoard(leaderboardId, entries)) return false;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const BoardEntry& e) { return e.userId == userId; });
  if (it == entries.end()) {
    entries.push_back({userId, userName, value});
  } else if (value > it->value) {
    it->value = value;
    it->userName = userName;
  }
  return writeBoard(leaderboardId, entries);
}

std::optional<int64_t> LocalGameServices::localPlayerScore(const std::string& leaderboardId) {
  std::vector<BoardEntry> entries;
  if (!signedIn_ || !isSafeName(leaderboardId) || !readBoard(leaderboardId, entries)) return std::nullopt;
  for (const BoardEntry& e : entries)
    if (e.userId == account_.id) return e.value;
  return std::nullopt;
}

void LocalGameServices::reportScore(int64_t value, const std::string& leaderboardId, std::function<void(bool)> done) {
  bool ok = false;
  if (signedIn_ && isSafeName(leaderboardId)) {
    ok = putScore(leaderboardId, account_.id, account_.userName, value);
  } else if (signedIn_) {
    logError("game services: refused leaderboard id \"" + leaderboardId + "\"");
  }
  // The outcome is fixed now, so signing in or out before the answer arrives does not change it.
  later([ok, done = std::move(done)] {
    if (done) done(ok);
  });
}

void LocalGameServices::loadScores(const std::string& leaderboardId, const LeaderboardQuery& query,
                                   std::function<void(const LeaderboardScoreData&)> done) {
  LeaderboardScoreData data;
  std::vector<BoardEntry> entries;
  if (signedIn_ && isSafeName(leaderboardId) && readBoard(leaderboardId, entries)) {
    data.valid = true;
    // Equal values keep their board order yet get different ranks: 90, 70, 70 become 1, 2, 3.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BoardEntry& a, const BoardEntry& b) { return a.value > b.value; });
    for (size_t k = 0; k < entries.size(); ++k) {
      LeaderboardScore s{entries[k].userId, static_cast<int>(k) + 1, entries[k].value};
      // Taken before the row test, so the player's own score is reported even when it lies outside
      // the requested rows.
      if (s.userId == account_.id) data.localUserScore = s;
      // A start of 10 with 5 rows takes k from 10 to 14, which are ranks 11 to 15.
      if (static_cast<int>(k) >= query.start && static_cast<int>(k) < query.start + query.rowCount)
        data.scores.push_back(s);
    }
  }
  later([data = std::move(data), done = std::move(done)] {
    if (done) done(data);
  });
}

void LocalGameServices::loadUsers(const std::vector<std::string>& ids,
                                  std::function<void(const std::vector<UserProfile>&)> done) {
  // Names come from the boards the players are on, and from the account for this player.
  std::map<std::string, std::string> names;
  if (inMemory()) {
    for (const auto& [id, entries] : memoryBoards_)
      for (const BoardEntry& e : entries) names[e.userId] = e.userName;
  } else {
    std::error_code ec;
    // With the error code passed, a directory that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& file : fs::directory_iterator(fs::path(directory_) / "leaderboards", ec)) {
      std::string id = file.path().stem().string();
      std::vector<BoardEntry> entries;
      if (file.path().extension() == ".json" && isSafeName(id) && readBoard(id, entries))
        for (const BoardEntry& e : entries) names[e.userId] = e.userName;
    }
  }
  // Set after the boards, so the account's name wins over one stored with an older score.
  if (signedIn_) names[account_.id] = account_.userName;
  std::vector<UserProfile> profiles;
  // One profile for each requested id, in the same order; an unknown id gets an empty name.
  for (const std::string& id : ids) profiles.push_back({id, names.count(id) ? names[id] : ""});
  later([profiles = std::move(profiles), done = std::move(done)] {
    if (done) done(profiles);
  });
}

// The screen callback runs during this call, not through later().
void LocalGameServices::showLeaderboardUI() {
  ++leaderboardScreens_;
  if (leaderboardScreen_)
    leaderboardScreen_();
  else
    log("game services: the leaderboard screen is not available on this device");
}

}  // namespace engine
