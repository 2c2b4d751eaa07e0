#include "engine/store/settings_store.hpp"

#include <sqlite3.h>

#include <cmath>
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

template <class BindValue>
void save(sqlite3* db, sqlite3_stmt* insert, const std::string& path, const char* slot, std::string_view key,
          BindValue bindValue) {
  if (!insert) return;  // memory-only store
  int rc = bindText(insert, 1, key);
  if (rc == SQLITE_OK) rc = bindValue(insert);
  if (rc == SQLITE_OK) rc = sqlite3_step(insert);
  if (rc != SQLITE_DONE) {
    logError("Settings store \"" + path + "\": saving " + slot + " \"" + std::string(key) + "\" failed (" +
             sqlite3_errmsg(db) + ")");
  }
  sqlite3_reset(insert);
  sqlite3_clear_bindings(insert);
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
  disconnect();
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(":memory:"));
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(path));
  Failure failure = store->connect();
  if (!failure) return store;
  store->disconnect();
  const std::string name = "Settings store \"" + path + "\"";
  if (failure.kind == Failure::Corrupt) {
    std::string error;
    const std::string aside = moveAside(path, error);
    if (aside.empty()) {
      logError(name + " is corrupt (" + failure.reason + ") and could not be kept aside (" + error +
               "); settings are kept in memory only");
      return inMemory();
    }
    logError(name + " is corrupt (" + failure.reason + "); kept it as \"" + aside + "\" and started empty");
    failure = store->connect();
    if (!failure) return store;
    store->disconnect();
  }
  logError(name + " cannot be opened (" + failure.reason + "); settings are kept in memory only");
  return inMemory();
}

StoreOpenFailure SettingsStore::connect() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return sqliteFailure(db_);
  // SQLite quietly opens a write-protected file read-only: every later write would fail.
  if (sqlite3_db_readonly(db_, "main") == 1) return {Failure::Unopenable, "the file is read-only"};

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

  // Every set is its own autocommit transaction. WAL makes that one append and one fsync of the
  // log (FULL syncs it at each commit) instead of a rollback journal's create, syncs and unlink per
  // write; a commit cut short by a kill is ignored at the next open, and every finished one is kept.
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return sqliteFailure(db_);
  if (fresh) {
    const std::string create = std::string("BEGIN; ") + kIntTable.create + "; " + kFloatTable.create + "; " +
                               kStringTable.create + "; COMMIT";
    if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return sqliteFailure(db_);
  }

  Failure failure = loadRows(db_, kIntTable, [&](std::string_view key, sqlite3_stmt* row) {
    ints_.emplace(key, sqlite3_column_int(row, 1));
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
  if (failure) return failure;

  const auto prepareSave = [&](const Table& table, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db_, table.insert, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
  };
  if (!prepareSave(kIntTable, saveInt_) || !prepareSave(kFloatTable, saveFloat_) ||
      !prepareSave(kStringTable, saveString_))
    return sqliteFailure(db_);
  return {};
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
}

// Game code writes its keys every frame: a value equal to the stored one costs no commit.
template <class Map, class Value>
bool holds(const Map& map, std::string_view key, const Value& value) {
  auto it = map.find(key);
  return it != map.end() && it->second == value;
}

void SettingsStore::setInt(std::string_view key, int value) {
  if (holds(ints_, key, value)) return;
  if (db_) ++commits_;
  put(ints_, key, value);
  save(db_, saveInt_, path_, "int", key, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, value); });
}

void SettingsStore::setFloat(std::string_view key, float value) {
  if (holds(floats_, key, value)) return;
  if (db_) ++commits_;
  put(floats_, key, value);
  save(db_, saveFloat_, path_, "float", key,
       [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  if (holds(strings_, key, value)) return;
  if (db_) ++commits_;
  put(strings_, key, value);
  save(db_, saveString_, path_, "string", key, [&](sqlite3_stmt* s) { return bindText(s, 2, value); });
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
