#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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
  // Opens or creates the store file. Never fails, and never loses what a readable file holds:
  // - a corrupt file is logged, kept aside under a new name (never deleted) and replaced by a
  //   fresh one;
  // - a file that can be read but not written (a read-only file or folder, a full disk) is read,
  //   and the store goes on without saving (`saving()` false);
  // - a path that cannot be opened at all (a folder or a link in its place, a missing or
  //   unwritable folder) gives an empty store in memory that does not save either.
  // Links are never followed: neither the file nor its journals may be one.
  static std::unique_ptr<SettingsStore> open(const std::string& path);
  static std::unique_ptr<SettingsStore> inMemory();  // for tests: keeps nothing, and says it saves

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Each set updates memory, then commits to the file before returning (or when the outermost
  // Transaction ends). A failed commit is logged once, and what it held is written again with the
  // next commit. A set of the value the key already holds (in the same slot) changes nothing.
  void setInt(std::string_view key, int value);
  int getInt(std::string_view key, int fallback = 0) const;
  void setFloat(std::string_view key, float value);
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  void setString(std::string_view key, std::string_view value);
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  bool hasKey(std::string_view key) const;  // in any slot

  // The sets made while one lives reach the file in one commit: after a kill or a failed write the
  // file holds all of them or none. Transactions nest; the outermost one commits.
  class Transaction {
   public:
    explicit Transaction(SettingsStore& store) : store_(store) { ++store_.depth_; }
    ~Transaction() {
      if (--store_.depth_ == 0) store_.flush();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    SettingsStore& store_;
  };

  // Whether changes are reaching the file. False for a store that could not be opened for
  // writing, and while commits fail; `problem()` then says why, in a few words for the player.
  bool saving() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // Called after every set that changed a value, inside that set's commit: a write made by the
  // listener joins it.
  void setChangeListener(std::function<void(std::string_view key)> listener) { listener_ = std::move(listener); }

  // Commits made to the file since it was opened.
  int64_t commitCount() const { return commits_; }
  // The file read; ":memory:" when nothing is persisted (including after a failed open).
  const std::string& path() const;

 private:
  // Lets lookups take a string_view without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  template <class Value>
  using Slot = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  enum class Access { ReadWrite, ReadOnly, Immutable };
  enum class SlotKind { Int, Float, String };

  explicit SettingsStore(std::string path);
  StoreOpenFailure connect(Access access);
  void disconnect();
  void clampWideIntegers();
  template <class Map, class Value>
  void set(Map& map, SlotKind slot, std::string_view key, const Value& value);
  void flush();
  bool writeOwed(std::string& failedKeys);

  std::string path_;
  sqlite3* db_ = nullptr;  // null for a memory-only store
  sqlite3_stmt* saveInt_ = nullptr;  // null when the file is only read
  sqlite3_stmt* saveFloat_ = nullptr;
  sqlite3_stmt* saveString_ = nullptr;
  Slot<int> ints_;
  Slot<float> floats_;
  Slot<std::string> strings_;
  std::unordered_map<std::string, int64_t, KeyHash, std::equal_to<>> wideInts_;  // loaded beyond 32 bits
  std::set<std::pair<SlotKind, std::string>> owed_;  // changed in memory, not yet in the file
  std::function<void(std::string_view)> listener_;
  std::string problem_;
  bool commitFailing_ = false;
  int depth_ = 0;
  int64_t commits_ = 0;
};

// The engine's store, as game code reaches it; the app adds one to every engine it starts.
SettingsStore& settings(const Engine& engine);

}  // namespace engine
