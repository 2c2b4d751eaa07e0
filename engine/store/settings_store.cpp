#include "engine/store/settings_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

struct StoreOpenFailure {
  enum Kind { None, Unopenable, Corrupt };
  Kind kind = None;
  std::string reason;
  explicit operator bool() const { return kind != None; }
};

namespace {

using Failure = StoreOpenFailure;

// One table per slot, so the same key can live in each and the column type guards the value.
struct Table {
  const char* name;
  const char* valueType;
  const char* create;
  const char* select;
  const char* insert;
};

constexpr Table kIntTable{
    "int_settings", "INTEGER",
    "CREATE TABLE int_settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID",
    "SELECT key, value FROM int_settings",
    "INSERT OR REPLACE INTO int_settings (key, value) VALUES (?1, ?2)"};
constexpr Table kFloatTable{
    "float_settings", "REAL",
    "CREATE TABLE float_settings (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL) STRICT, WITHOUT ROWID",
    "SELECT key, value FROM float_settings",
    "INSERT OR REPLACE INTO float_settings (key, value) VALUES (?1, ?2)"};
constexpr Table kStringTable{
    "string_settings", "TEXT",
    "CREATE TABLE string_settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT, WITHOUT ROWID",
    "SELECT key, value FROM string_settings",
    "INSERT OR REPLACE INTO string_settings (key, value) VALUES (?1, ?2)"};
constexpr const Table* kTables[] = {&kIntTable, &kFloatTable, &kStringTable};

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

Failure sqliteFailure(sqlite3* db) {
  if (!db) return {Failure::Unopenable, "out of memory"};
  const int code = sqlite3_errcode(db);
  const bool corrupt = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  return {corrupt ? Failure::Corrupt : Failure::Unopenable, sqlite3_errmsg(db)};
}

// A default-constructed string_view has a null data pointer, which SQLite would bind as NULL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

std::string_view columnText(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)))
              : std::string_view();
}

// A file made by anything else (or damaged) must not be half-used: the columns must be exactly ours.
Failure checkShape(sqlite3* db, const Table& table) {
  Statement columns = prepare(db, "SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid");
  if (!columns) return sqliteFailure(db);
  bindText(columns.get(), 1, table.name);
  std::string found;
  int rc;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    found.append(columnText(columns.get(), 0)).append(" ").append(columnText(columns.get(), 1));
    found.append(sqlite3_column_int(columns.get(), 2) ? " primary;" : ";");
  }
  if (rc != SQLITE_DONE) return sqliteFailure(db);
  if (found.empty()) return {Failure::Corrupt, std::string("no table ") + table.name};
  if (found != std::string("key TEXT primary;value ") + table.valueType + ";")
    return {Failure::Corrupt, std::string("table ") + table.name + " has unexpected columns"};
  return {};
}

// Our three tables are the whole schema: a trigger, view or index of anything else could change
// what a write does (a trigger that deletes every insert loses every acknowledged setting).
Failure checkNothingForeign(sqlite3* db) {
  Statement others = prepare(db,
                             "SELECT type, name FROM sqlite_master WHERE NOT (type = 'table' AND name IN "
                             "('int_settings', 'float_settings', 'string_settings')) LIMIT 1");
  if (!others) return sqliteFailure(db);
  const int rc = sqlite3_step(others.get());
  if (rc == SQLITE_ROW)
    return {Failure::Corrupt, "foreign schema object " + std::string(columnText(others.get(), 0)) + " " +
                                  std::string(columnText(others.get(), 1))};
  return rc == SQLITE_DONE ? Failure{} : sqliteFailure(db);
}

template <class Read>
Failure loadRows(sqlite3* db, const Table& table, Read read) {
  Statement rows = prepare(db, table.select);
  if (!rows) return sqliteFailure(db);
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) read(columnText(rows.get(), 0), rows.get());
  return rc == SQLITE_DONE ? Failure{} : sqliteFailure(db);
}

template <class Map, class Value>
void put(Map& map, std::string_view key, const Value& value) {
  if (auto it = map.find(key); it != map.end())
    it->second = value;
  else
    map.emplace(std::string(key), value);
}

// A link in the data folder could send a write anywhere: the file and its journals must be files.
bool isLink(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};

// "file:" addresses need '%', '?' and '#' escaped.
std::string fileUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  return uri;
}

// Moves the bad file, with any journal beside it, to "<path>.corrupt-<n>" (first free n): a stale
// journal must not be replayed into the fresh file, and the kept copy still opens with its own.
// Returns the new name, or empty with `error` set.
std::string moveAside(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec) && !ec) break;
    if (ec) {
      error = ec.message();
      return {};
    }
  }
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + journal, ec)) fs::rename(path + journal, aside + journal, ec);
  }
  return aside;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

SettingsStore::~SettingsStore() {
  flush();  // a last try for what failed before
  disconnect();
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(":memory:"));
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
  const std::string name = "Settings store \"" + path + "\"";
  std::unique_ptr<SettingsStore> store(new SettingsStore(path));
  const auto unsaved = [&](const std::string& why, const char* problem) {
    logError(name + " cannot be opened (" + why + "); settings are kept in memory only and nothing is saved");
    std::unique_ptr<SettingsStore> memory = inMemory();
    memory->problem_ = problem;
    return memory;
  };
  if (isLink(path)) return unsaved("it is a symbolic link, which is not followed", "the settings file is a link");
  for (const char* journal : kJournals) {
    if (!isLink(path + journal)) continue;
    // The file itself can still be read, without touching its journals.
    if (store->connect(Access::Immutable)) return unsaved(path + journal + " is a symbolic link", "a settings journal is a link");
    store->problem_ = "a settings journal is a link";
    logError(name + ": " + path + journal + " is a symbolic link, which is not followed; settings are read, and nothing is saved");
    return store;
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
    logWarning(name + " is empty (0 bytes); it starts as a new store");

  Failure failure = store->connect(Access::ReadWrite);
  if (!failure) {
    store->clampWideIntegers();
    return store;
  }
  store->disconnect();
  if (failure.kind == Failure::Corrupt) {
    std::string error;
    const std::string aside = moveAside(path, error);
    if (aside.empty())
      return unsaved("it is corrupt (" + failure.reason + ") and could not be kept aside (" + error + ")",
                     "the settings file is damaged");
    logError(name + " is corrupt (" + failure.reason + "); kept it as \"" + aside + "\" and started empty");
    failure = store->connect(Access::ReadWrite);
    if (!failure) return store;
    store->disconnect();
  }
  // Readable but not writable (a read-only file or folder, a full disk): what it holds is kept.
  Failure readOnly = store->connect(Access::ReadOnly);
  if (readOnly) {
    store->disconnect();
    readOnly = store->connect(Access::Immutable);
  }
  if (readOnly) {
    store->disconnect();
    return unsaved(failure.reason, "the settings file cannot be opened");
  }
  store->problem_ = "the settings file cannot be written";
  logError(name + " cannot be written (" + failure.reason + "); its settings are read, and nothing is saved");
  store->clampWideIntegers();
  return store;
}

StoreOpenFailure SettingsStore::connect(Access access) {
  int flags = SQLITE_OPEN_NOFOLLOW;
  std::string name = path_;
  if (access == Access::ReadWrite) {
    flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  } else {
    flags |= SQLITE_OPEN_READONLY;
    // Immutable reads the file alone, for a folder where not even the journal's index can be made.
    if (access == Access::Immutable) {
      flags |= SQLITE_OPEN_URI;
      name = fileUri(path_) + "?immutable=1";
    }
  }
  if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) return sqliteFailure(db_);
  // SQLite quietly opens a write-protected file read-only: every later write would fail.
  if (access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1)
    return {Failure::Unopenable, "the file is read-only"};

  // Nothing is written before the file is known to be ours: a bad file is kept aside as it was.
  Statement check = prepare(db_, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqliteFailure(db_);
  if (columnText(check.get(), 0) != "ok") return {Failure::Corrupt, std::string(columnText(check.get(), 0))};
  check.reset();

  Statement tables = prepare(db_, "SELECT count(*) FROM sqlite_master");
  if (!tables || sqlite3_step(tables.get()) != SQLITE_ROW) return sqliteFailure(db_);
  const bool fresh = sqlite3_column_int(tables.get(), 0) == 0;
  tables.reset();
  if (!fresh) {
    for (const Table* table : kTables)
      if (Failure failure = checkShape(db_, *table)) return failure;
    if (Failure failure = checkNothingForeign(db_)) return failure;
  }
  if (access != Access::ReadWrite && fresh) return {};  // nothing to read, nothing to make

  // Every commit is one transaction. WAL makes that one append and one fsync of the log (FULL
  // syncs it at each commit) instead of a rollback journal's create, syncs and unlink per write; a
  // commit cut short by a kill is ignored at the next open, and every finished one is kept.
  if (access == Access::ReadWrite) {
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
      return sqliteFailure(db_);
    if (fresh) {
      const std::string create = std::string("BEGIN; ") + kIntTable.create + "; " + kFloatTable.create + "; " +
                                 kStringTable.create + "; COMMIT";
      if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return sqliteFailure(db_);
    }
  }

  Failure failure = loadRows(db_, kIntTable, [&](std::string_view key, sqlite3_stmt* row) {
    const int64_t value = sqlite3_column_int64(row, 1);
    const int64_t kept = std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (kept != value) wideInts_.emplace(key, value);
    ints_.emplace(key, static_cast<int>(kept));
  });
  if (!failure) failure = loadRows(db_, kFloatTable, [&](std::string_view key, sqlite3_stmt* row) {
    // Written by us it is a float; a value beyond a float's range cannot be one (nor be cast to one).
    const double value = sqlite3_column_double(row, 1);
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
      floats_.emplace(key, static_cast<float>(value));
    else
      logError("Settings store \"" + path_ + "\": float \"" + std::string(key) + "\" holds " + std::to_string(value) +
               ", beyond the range of a float; ignored");
  });
  if (!failure) failure = loadRows(db_, kStringTable, [&](std::string_view key, sqlite3_stmt* row) {
    strings_.emplace(key, columnText(row, 1));
  });
  if (failure || access != Access::ReadWrite) return failure;

  const auto prepareSave = [&](const Table& table, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db_, table.insert, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
  };
  if (!prepareSave(kIntTable, saveInt_) || !prepareSave(kFloatTable, saveFloat_) ||
      !prepareSave(kStringTable, saveString_))
    return sqliteFailure(db_);
  return {};
}

// A stored integer beyond 32 bits (written by something else) is logged once and, where the file
// can be written, stored back as the nearest value the game can hold.
void SettingsStore::clampWideIntegers() {
  Transaction group(*this);
  for (const auto& [key, value] : wideInts_) {
    logError("Settings store \"" + path_ + "\": int \"" + key + "\" holds " + std::to_string(value) +
             ", beyond 32 bits; using " + std::to_string(ints_[key]));
    if (saveInt_) owed_.emplace(SlotKind::Int, key);
  }
  wideInts_.clear();
}

void SettingsStore::disconnect() {
  for (sqlite3_stmt** statement : {&saveInt_, &saveFloat_, &saveString_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
  ints_.clear();
  floats_.clear();
  strings_.clear();
  wideInts_.clear();
}

// Game code writes its keys every frame: a value equal to the stored one costs no commit.
template <class Map, class Value>
bool holds(const Map& map, std::string_view key, const Value& value) {
  auto it = map.find(key);
  return it != map.end() && it->second == value;
}

template <class Map, class Value>
void SettingsStore::set(Map& map, SlotKind slot, std::string_view key, const Value& value) {
  if (holds(map, key, value)) return;
  Transaction group(*this);
  put(map, key, value);
  if (saveInt_) owed_.emplace(slot, std::string(key));
  if (listener_) listener_(key);
}

void SettingsStore::setInt(std::string_view key, int value) { set(ints_, SlotKind::Int, key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(floats_, SlotKind::Float, key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(strings_, SlotKind::String, key, value);
}

// Writes every owed key with its value in memory now, in one transaction.
bool SettingsStore::writeOwed(std::string& failedKeys) {
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    for (const auto& [slot, key] : owed_) failedKeys += (failedKeys.empty() ? "\"" : ", \"") + key + "\"";
    return false;
  }
  bool ok = true;
  for (const auto& [slot, key] : owed_) {
    sqlite3_stmt* insert = slot == SlotKind::Int ? saveInt_ : slot == SlotKind::Float ? saveFloat_ : saveString_;
    int rc = bindText(insert, 1, key);
    if (rc == SQLITE_OK) {
      if (slot == SlotKind::Int)
        rc = sqlite3_bind_int(insert, 2, ints_.find(key)->second);
      else if (slot == SlotKind::Float)
        rc = sqlite3_bind_double(insert, 2, static_cast<double>(floats_.find(key)->second));
      else
        rc = bindText(insert, 2, strings_.find(key)->second);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    if (rc != SQLITE_DONE) {
      ok = false;
      failedKeys += (failedKeys.empty() ? "\"" : ", \"") + key + "\"";
    }
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (failedKeys.empty())
    for (const auto& [slot, key] : owed_) failedKeys += (failedKeys.empty() ? "\"" : ", \"") + key + "\"";
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void SettingsStore::flush() {
  if (owed_.empty() || !saveInt_) return;
  std::string failedKeys;
  if (writeOwed(failedKeys)) {
    ++commits_;
    owed_.clear();
    if (commitFailing_) {
      commitFailing_ = false;
      problem_.clear();
      log("Settings store \"" + path_ + "\": saving works again");
    }
    return;
  }
  // Logged once while it lasts; what failed stays owed and goes with the next commit.
  if (commitFailing_) return;
  commitFailing_ = true;
  const std::string reason = sqlite3_errmsg(db_);
  problem_ = "the settings cannot be saved (" + reason + ")";
  logError("Settings store \"" + path_ + "\": saving " + failedKeys + " failed (" + reason +
           "); kept in memory and tried again with the next change");
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? std::string(fallback) : it->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
  return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}

const std::string& SettingsStore::path() const { return path_; }

SettingsStore& settings(const Engine& engine) { return *engine.get<SettingsStore>(); }

}  // namespace engine
