#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Engine;
struct StoreOpenFailure;  // why a file could not serve as the store (settings_store.cpp)

// The game's key-value settings: integer, float and string slots kept apart (one key may hold a
// value in each slot), read from memory and written through to an SQLite file at once. Keys are
// never deleted. Single-threaded: use it from the game thread only.
class SettingsStore {
 public:
  // Opens or creates the store file. Never fails: a file that cannot be opened or is corrupt is
  // logged (engine::logError naming the file and what was wrong), kept aside under a new name
  // (never deleted), and the store goes on empty (on a fresh file at the same path when possible,
  // otherwise in memory).
  static std::unique_ptr<SettingsStore> open(const std::string& path);
  static std::unique_ptr<SettingsStore> inMemory();  // for tests

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Each set updates memory, then commits to the file before returning; a failed commit is logged.
  // A set of the value the key already holds (in the same slot) changes nothing and commits nothing.
  void setInt(std::string_view key, int value);
  int getInt(std::string_view key, int fallback = 0) const;
  void setFloat(std::string_view key, float value);
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  void setString(std::string_view key, std::string_view value);
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  bool hasKey(std::string_view key) const;  // in any slot

  // Commits made to the file since it was opened.
  int64_t commitCount() const { return commits_; }
  // The file written to; ":memory:" when nothing is persisted (including after a failed open).
  const std::string& path() const;

 private:
  // Lets lookups take a string_view without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  template <class Value>
  using Slot = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  explicit SettingsStore(std::string path);
  StoreOpenFailure connect();
  void disconnect();

  std::string path_;
  sqlite3* db_ = nullptr;  // null for a memory-only store
  sqlite3_stmt* saveInt_ = nullptr;
  sqlite3_stmt* saveFloat_ = nullptr;
  sqlite3_stmt* saveString_ = nullptr;
  Slot<int> ints_;
  Slot<float> floats_;
  Slot<std::string> strings_;
  int64_t commits_ = 0;
};

// The engine's store, as game code reaches it; the app adds one to every engine it starts.
SettingsStore& settings(const Engine& engine);

}  // namespace engine
