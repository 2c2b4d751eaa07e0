/*
 * Opening, reading and committing do their work at once; later only delivers the answer, so a
 * failure reaches the caller as a status in the callback. Changes go through readGame and
 * writeGame, which load and store a whole game, either as a JSON file or in memoryGames_. Opening
 * cuts a game down to one version, copies it into snapshots_ and returns metadata with the
 * snapshot number, which a read or commit must then present. Version numbers come from the game's
 * own nextVersion counter, and comparing them shows whether a commit started from the newest
 * state.
 */
#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/services/local_services_files.hpp"

// Saved games: versions in one file per game, snapshots handed out by open and used up by read
// or commit, conflicts kept until the next open resolves them.
namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
using namespace local_services;

namespace {
// A counter read from a file must lie below this, so the increment that hands out a number cannot
// wrap to 0.
constexpr uint64_t kLastVersion = std::numeric_limits<uint64_t>::max();
}  // namespace

// An unknown game is a success with no versions, and so is a damaged file that could be moved
// away. False means the damaged file is still in place, so a caller must stop before writing over
// it.
bool LocalGameServices::readGame(const std::string& name, SavedGame& out) {
  out = {};
  if (inMemory()) {
    auto it = memoryGames_.find(name);
    if (it != memoryGames_.end()) out = it->second;
    return true;
  }
  // The name goes into the path as it is, so callers check isSafeName first; commitUpdate relies
  // on the check made when the snapshot was opened.
  fs::path path = fs::path(directory_) / "saves" / (name + ".json");
  json j;
  FileRead r = readJson(path, j);
  if (r == FileRead::Missing) return true;
  // Versions parsed before the fault are dropped as well, so a game is taken whole or started
  // afresh.
  const auto damaged = [&](const std::string& what) {
    out = {};
    return keepAside(path, what);
  };
  if (r == FileRead::Bad) return damaged("it is not a JSON object");
  // Version numbers only grow: one at the top of the range could not be followed by another.
  if (!field(j, "nextVersion", uint64_t{1}, out.nextVersion) || out.nextVersion == 0 ||
      out.nextVersion >= kLastVersion)
    return damaged("\"nextVersion\" is not a version number");
  const json& versions = j.contains("versions") ? j["versions"] : json::array();
  if (!versions.is_array()) return damaged("\"versions\" is not a list");
  for (const json& v : versions) {
    Version version;
    std::string hex;
    uint64_t stamp = 0;
    if (!v.is_object() || !field(v, "data", std::string(), hex) || !fromHex(hex, version.data) ||
        !field(v, "version", uint64_t{0}, version.version) ||
        !field(v, "description", std::string(), version.description) ||
        !field(v, "playedTimeMs", int64_t{0}, version.playedTimeMs) ||
        !field(v, "progressStamp", uint64_t{0}, stamp))
      return damaged("a version is malformed");
    // A stored stamp of 0 differs from no stamp, which the fallback value alone could not show.
    if (v.contains("progressStamp")) version.progressStamp = stamp;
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
  for (const Version& v : game.versions) {
    json version = {{"version", v.version}, {"description", v.description},
                    {"playedTimeMs", v.playedTimeMs}, {"data", toHex(v.data)}};
    if (v.progressStamp) version["progressStamp"] = *v.progressStamp;
    versions.push_back(std::move(version));
  }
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
    // A new game gets an empty version, so that the snapshot has a base for a later commit to
    // compare with.
    if (game.versions.empty()) game.versions.push_back({game.nextVersion++, "", 0, {}, std::nullopt});
    if (game.versions.size() > 1) {
      // With UseLongestPlaytime, version 3 at 5000 ms beats version 4 at 2000 ms; at equal times
      // version 4 wins. Other strategies go by version number alone.
      auto better = [strategy](const Version& a, const Version& b) {
        if (strategy == ConflictStrategy::UseLongestPlaytime && a.playedTimeMs != b.playedTimeMs)
          return a.playedTimeMs < b.playedTimeMs;
        return a.version < b.version;
      };
      // Copied out first, because the assignment below destroys the element that max_element
      // points to.
      Version kept = *std::max_element(game.versions.begin(), game.versions.end(), better);
      game.versions = {kept};
    }
    if (!writeGame(name, game)) status = SavedGameStatus::InternalError;
    const Version& head = game.versions.front();
    meta = {name, head.description, head.playedTimeMs, head.version, nextSnapshot_++, head.progressStamp};
    // Registered only after a successful write. The copy fixes what a read will return, whatever
    // is committed in the meantime.
    if (status == SavedGameStatus::Success) snapshots_[meta.snapshot] = {name, head};
  }
  later([status, meta, done = std::move(done)] {
    if (done) done(status, meta);
  });
}

// The bytes come from the copy made at open, not from storage. A successful read uses up the
// snapshot, so a commit after it needs another open; a signed-out call leaves it in place.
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

// The game is read again because it may have changed since the open. Suppose two snapshots are
// both based on version 5: the first commit replaces [5] with [6], the second finds 6 instead of
// its base and leaves [6, 7] for the next open to settle.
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
    // Fields the update leaves out are inherited from the opened version; the data is always
    // replaced.
    Version next{stored.nextVersion++, update.description.value_or(base.description),
                 update.playedTimeMs.value_or(base.playedTimeMs), std::move(data),
                 update.progressStamp ? update.progressStamp : base.progressStamp};
    // From the newest version: a plain update. From an older one: a conflict kept for the next open.
    bool fromHead = stored.versions.size() == 1 && stored.versions.front().version == base.version;
    if (fromHead || stored.versions.empty()) stored.versions.clear();
    stored.versions.push_back(next);
    if (writeGame(it->second.name, stored)) {
      meta = {it->second.name, next.description, next.playedTimeMs, next.version, 0, next.progressStamp};
    } else {
      status = SavedGameStatus::InternalError;
    }
    // Erased last, since base and the name are references into this entry. A failed write uses up
    // the snapshot too, while a failed readGame keeps it.
    snapshots_.erase(it);
  }
  later([status, meta, done = std::move(done)] {
    if (done) done(status, meta);
  });
}

// Gives the last version appended, without a sign-in and without settling a conflict. An empty
// result can also mean an unsafe name, an unreadable game or one with no versions.
std::vector<uint8_t> LocalGameServices::savedGameData(const std::string& name) {
  SavedGame game;
  if (!isSafeName(name) || !readGame(name, game) || game.versions.empty()) return {};
  return game.versions.back().data;
}

// Appends without clearing, so a game that already has a version is left in conflict, as if it had
// been saved elsewhere. A commit from a snapshot opened earlier then adds a further version.
void LocalGameServices::putSavedGameData(const std::string& name, std::vector<uint8_t> data, int64_t playedTimeMs) {
  SavedGame game;
  if (!isSafeName(name) || !readGame(name, game)) return;
  game.versions.push_back({game.nextVersion++, "", playedTimeMs, std::move(data), std::nullopt});
  writeGame(name, game);
}

}  // namespace engine
