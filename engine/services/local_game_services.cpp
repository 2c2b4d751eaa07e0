#include "engine/services/local_game_services.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <limits>
#include <random>
#include <type_traits>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

enum class FileRead { Missing, Ok, Bad };

constexpr uint64_t kLastVersion = std::numeric_limits<uint64_t>::max();

FileRead readJson(const fs::path& path, json& out) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return FileRead::Missing;
  std::ifstream in(path, std::ios::binary);
  out = json::parse(in, nullptr, false);
  if (!in.good() && !in.eof()) return FileRead::Bad;
  if (!out.is_object()) {
    logError("game services: " + path.string() + " is not a JSON object; it is left as it is");
    return FileRead::Bad;
  }
  return FileRead::Ok;
}

bool writeJson(const fs::path& path, const json& j) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string error;
  if (!writeFileAtomically(path.string(), j.dump(), error)) {
    logError("game services: " + error + "; " + path.string() + " is left as it was");
    return false;
  }
  return true;
}

// A field of a services file: absent gives the fallback; of the wrong type it is an error (the
// file is then treated as malformed, never thrown out of the API).
template <class T>
bool field(const json& obj, const char* key, T fallback, T& out) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    out = fallback;
    return true;
  }
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return false;
  } else if constexpr (std::is_unsigned_v<T>) {
    if (!it->is_number_unsigned()) return false;
  } else {
    if (!it->is_number_integer()) return false;
  }
  out = it->get<T>();
  return true;
}

std::string toHex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

bool fromHex(const std::string& s, std::vector<uint8_t>& out) {
  if (s.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = nibble(s[i]), lo = nibble(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

std::string randomId() {
  std::random_device rd;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id = "local-";
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(rd)];
  return id;
}

}  // namespace

LocalGameServices::LocalGameServices(std::string directory) : directory_(std::move(directory)) {}

bool LocalGameServices::isSafeName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

void LocalGameServices::activate(const ClientConfiguration&) { active_ = true; }

bool LocalGameServices::loadAccount(Account& out) {
  if (inMemory()) {
    out = {"local-player", "Player"};
    return true;
  }
  fs::path path = fs::path(directory_) / "account.json";
  json j;
  switch (readJson(path, j)) {
    case FileRead::Bad:
      logError("game services: the account file " + path.string() + " is unreadable; sign-in refused");
      return false;
    case FileRead::Ok:
      if (!j.value("id", json()).is_string() || !j.value("userName", json()).is_string()) {
        logError("game services: the account file " + path.string() + " lacks \"id\" or \"userName\"");
        return false;
      }
      out = {j["id"].get<std::string>(), j["userName"].get<std::string>()};
      return true;
    case FileRead::Missing:
      out = {randomId(), "Player"};
      return writeJson(path, json{{"id", out.id}, {"userName", out.userName}});
  }
  return false;
}

void LocalGameServices::authenticate(std::function<void(bool)> done) {
  bool ok = false;
  if (!active_) {
    logError("game services: sign-in before the platform was activated");
  } else if (signedIn_) {
    ok = true;
  } else {
    ok = loadAccount(account_);
  }
  later([this, ok, done = std::move(done)] {
    if (ok) signedIn_ = true;
    if (done) done(ok);
  });
}

void LocalGameServices::authenticateSilently(std::shared_ptr<GameServicesClient> client,
                                             std::function<void(SignInStatus)> done) {
  // The device's own account signs the client in without asking, once the user has signed in.
  later([this, client = std::move(client), done = std::move(done)] {
    SignInStatus status = signedIn_ ? SignInStatus::Success : SignInStatus::UiSignInRequired;
    if (client) client->authenticated = status == SignInStatus::Success;
    if (done) done(status);
  });
}

bool LocalGameServices::readGame(const std::string& name, SavedGame& out) {
  out = {};
  if (inMemory()) {
    auto it = memoryGames_.find(name);
    if (it != memoryGames_.end()) out = it->second;
    return true;
  }
  fs::path path = fs::path(directory_) / "saves" / (name + ".json");
  json j;
  FileRead r = readJson(path, j);
  if (r == FileRead::Missing) return true;
  if (r == FileRead::Bad) return false;
  // Version numbers only grow: one at the top of the range could not be followed by another.
  if (!field(j, "nextVersion", uint64_t{1}, out.nextVersion) || out.nextVersion == 0 ||
      out.nextVersion >= kLastVersion) {
    logError("game services: " + path.string() + ": \"nextVersion\" is not a version number");
    return false;
  }
  const json& versions = j.contains("versions") ? j["versions"] : json::array();
  if (!versions.is_array()) {
    logError("game services: " + path.string() + ": \"versions\" is not a list");
    return false;
  }
  for (const json& v : versions) {
    Version version;
    std::string hex;
    if (!v.is_object() || !field(v, "data", std::string(), hex) || !fromHex(hex, version.data) ||
        !field(v, "version", uint64_t{0}, version.version) ||
        !field(v, "description", std::string(), version.description) ||
        !field(v, "playedTimeMs", int64_t{0}, version.playedTimeMs)) {
      logError("game services: " + path.string() + ": a version is malformed");
      return false;
    }
    out.versions.push_back(std::move(version));
  }
  return true;
}

bool LocalGameServices::writeGame(const std::string& name, const SavedGame& game) {
  if (inMemory()) {
    memoryGames_[name] = game;
    return true;
  }
  json versions = json::array();
  for (const Version& v : game.versions)
    versions.push_back({{"version", v.version}, {"description", v.description},
                        {"playedTimeMs", v.playedTimeMs}, {"data", toHex(v.data)}});
  return writeJson(fs::path(directory_) / "saves" / (name + ".json"),
                   json{{"nextVersion", game.nextVersion}, {"versions", versions}});
}

void LocalGameServices::openWithAutomaticConflictResolution(
    const std::string& name, ConflictStrategy strategy,
    std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
  SavedGameStatus status = SavedGameStatus::Success;
  SavedGameMetadata meta;
  SavedGame game;
  if (!signedIn_) {
    status = SavedGameStatus::AuthenticationError;
  } else if (!isSafeName(name)) {
    logError("game services: refused saved-game name \"" + name + "\"");
    status = SavedGameStatus::BadInputError;
  } else if (!readGame(name, game)) {
    status = SavedGameStatus::InternalError;
  } else {
    if (game.versions.empty()) game.versions.push_back({game.nextVersion++, "", 0, {}});
    if (game.versions.size() > 1) {
      auto better = [strategy](const Version& a, const Version& b) {
        if (strategy == ConflictStrategy::UseLongestPlaytime && a.playedTimeMs != b.playedTimeMs)
          return a.playedTimeMs < b.playedTimeMs;
        return a.version < b.version;
      };
      Version kept = *std::max_element(game.versions.begin(), game.versions.end(), better);
      game.versions = {kept};
    }
    if (!writeGame(name, game)) status = SavedGameStatus::InternalError;
    const Version& head = game.versions.front();
    meta = {name, head.description, head.playedTimeMs, head.version, nextSnapshot_++};
    if (status == SavedGameStatus::Success) snapshots_[meta.snapshot] = {name, head};
  }
  later([status, meta, done = std::move(done)] {
    if (done) done(status, meta);
  });
}

void LocalGameServices::readBinaryData(const SavedGameMetadata& game,
                                       std::function<void(SavedGameStatus, const std::vector<uint8_t>&)> done) {
  SavedGameStatus status = SavedGameStatus::Success;
  std::vector<uint8_t> data;
  auto it = snapshots_.find(game.snapshot);
  if (!signedIn_) {
    status = SavedGameStatus::AuthenticationError;
  } else if (it == snapshots_.end()) {
    status = SavedGameStatus::BadInputError;  // not open, or already read or committed
  } else {
    data = it->second.base.data;
    snapshots_.erase(it);
  }
  later([status, data = std::move(data), done = std::move(done)] {
    if (done) done(status, data);
  });
}

void LocalGameServices::commitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                     std::vector<uint8_t> data,
                                     std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
  SavedGameStatus status = SavedGameStatus::Success;
  SavedGameMetadata meta;
  auto it = snapshots_.find(game.snapshot);
  SavedGame stored;
  if (!signedIn_) {
    status = SavedGameStatus::AuthenticationError;
  } else if (it == snapshots_.end()) {
    status = SavedGameStatus::BadInputError;
  } else if (!readGame(it->second.name, stored)) {
    status = SavedGameStatus::InternalError;
  } else {
    const Version& base = it->second.base;
    Version next{stored.nextVersion++, update.description.value_or(base.description),
                 update.playedTimeMs.value_or(base.playedTimeMs), std::move(data)};
    // From the newest version: a plain update. From an older one: a conflict kept for the next open.
    bool fromHead = stored.versions.size() == 1 && stored.versions.front().version == base.version;
    if (fromHead || stored.versions.empty()) stored.versions.clear();
    stored.versions.push_back(next);
    if (writeGame(it->second.name, stored)) {
      meta = {it->second.name, next.description, next.playedTimeMs, next.version, 0};
    } else {
      status = SavedGameStatus::InternalError;
    }
    snapshots_.erase(it);
  }
  later([status, meta, done = std::move(done)] {
    if (done) done(status, meta);
  });
}

std::vector<uint8_t> LocalGameServices::savedGameData(const std::string& name) {
  SavedGame game;
  if (!isSafeName(name) || !readGame(name, game) || game.versions.empty()) return {};
  return game.versions.back().data;
}

void LocalGameServices::putSavedGameData(const std::string& name, std::vector<uint8_t> data, int64_t playedTimeMs) {
  SavedGame game;
  if (!isSafeName(name) || !readGame(name, game)) return;
  game.versions.push_back({game.nextVersion++, "", playedTimeMs, std::move(data)});
  writeGame(name, game);
}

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
  if (r == FileRead::Bad) return false;
  const json& scores = j.contains("scores") ? j["scores"] : json::array();
  if (!scores.is_array()) {
    logError("game services: " + path.string() + ": \"scores\" is not a list");
    return false;
  }
  for (const json& s : scores) {
    BoardEntry entry;
    if (!s.is_object() || !s.contains("userId") || !s.contains("value") || !field(s, "userId", std::string(), entry.userId) ||
        !field(s, "userName", std::string(), entry.userName) || !field(s, "value", int64_t{0}, entry.value)) {
      logError("game services: " + path.string() + ": a score is malformed");
      return false;
    }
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
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BoardEntry& a, const BoardEntry& b) { return a.value > b.value; });
    for (size_t k = 0; k < entries.size(); ++k) {
      LeaderboardScore s{entries[k].userId, static_cast<int>(k) + 1, entries[k].value};
      if (s.userId == account_.id) data.localUserScore = s;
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
    for (const auto& file : fs::directory_iterator(fs::path(directory_) / "leaderboards", ec)) {
      std::string id = file.path().stem().string();
      std::vector<BoardEntry> entries;
      if (file.path().extension() == ".json" && isSafeName(id) && readBoard(id, entries))
        for (const BoardEntry& e : entries) names[e.userId] = e.userName;
    }
  }
  if (signedIn_) names[account_.id] = account_.userName;
  std::vector<UserProfile> profiles;
  for (const std::string& id : ids) profiles.push_back({id, names.count(id) ? names[id] : ""});
  later([profiles = std::move(profiles), done = std::move(done)] {
    if (done) done(profiles);
  });
}

void LocalGameServices::showLeaderboardUI() {
  ++leaderboardScreens_;
  log("game services: the leaderboard screen is not available on this device");
}

}  // namespace engine
