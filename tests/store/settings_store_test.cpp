/*
 * Drives a SQLite-backed key/value store through real files, reopening them to tell what reached
 * the disk from what lived only in memory. Trouble is produced for real: killed child processes,
 * damaged files, read-only paths, a full disk, a lock held by a second connection, symlinks. A
 * typical test prepares the file, opens the store, then checks values, saving() and the logged
 * errors. The log is shared by all stores in the process and its counts add up, so a test that
 * loops over cases or prepares files with a store clears it before the part it measures.
 */
#include "engine/store/settings_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/core/log.hpp"
#include "tests/support/disk_faults.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A file that cannot be opened reads as an empty string, the same as an empty file, so a caller
// that needs content has to check for it.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what was there, and the temporary stream closes at the end of the statement, so the
// next line sees the bytes. Write errors are ignored, which the full-disk test needs for its
// oversized filler.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh directory per test and a silent, cleared log.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in place, hence the writable buffer. Only the folder is created;
  // `file` is just a name until a test or a store makes it.
  SettingsStoreTest() {
    Log::clear();
    Log::setEcho(false);
    std::string pattern = (fs::temp_directory_path() / "settings_store_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    file = (dir / "settings.db").string();
  }
  ~SettingsStoreTest() override {
    fs::remove_all(dir);
    Log::setEcho(true);
  }

  // The error lines that name `path` and contain `word`.
  static int errorsAbout(const std::string& path, std::string_view word) {
    int n = 0;
    // Each line adds 0 or 1, since path and word must stand in the same error line; warnings do
    // not count.
    for (const LogLine& line : Log::lines())
      n += line.level == LogLevel::Error && line.text.find(path) != std::string::npos &&
           line.text.find(word) != std::string::npos;
    return n;
  }

  fs::path dir;
  std::string file;
};

// A key has one slot per type and a getter looks only in its own, so "onlyString" reads as 0
// through getInt, while hasKey is true if any slot is filled.
TEST_F(SettingsStoreTest, SlotsAreKeptApartAndAbsentKeysReadAsDefaults) {
  auto store = SettingsStore::inMemory();
  EXPECT_EQ(store->path(), ":memory:");
  store->setInt("K", 7);
  store->setFloat("K", 2.5f);
  store->setString("K", "seven");
  store->setInt("onlyInt", 1);
  store->setFloat("onlyFloat", 1.5f);
  store->setString("onlyString", "s");
  store->setInt("K", 8);  // overwriting one slot leaves the others alone

  EXPECT_EQ(store->getInt("K"), 8);
  EXPECT_EQ(store->getFloat("K"), 2.5f);
  EXPECT_EQ(store->getString("K"), "seven");

  EXPECT_EQ(store->getInt("onlyString"), 0);
  EXPECT_EQ(store->getInt("onlyFloat", 42), 42);
  EXPECT_EQ(store->getFloat("onlyInt"), 0.0f);
  EXPECT_EQ(store->getFloat("absent", -3.25f), -3.25f);
  EXPECT_EQ(store->getString("onlyInt"), "");
  EXPECT_EQ(store->getString("LASTCHESTOPEN", "0"), "0");

  for (const char* key : {"K", "onlyInt", "onlyFloat", "onlyString"}) EXPECT_TRUE(store->hasKey(key)) << key;
  EXPECT_FALSE(store->hasKey("absent"));
  EXPECT_FALSE(store->hasKey("k"));  // keys are case-sensitive
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningTheFile) {
  const std::string record(600, '|');
  {
    // The inner scope closes this store before the second one opens the file, so the checks below
    // read from disk.
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->path(), file);
    store->setInt("LEVEL_REACHED", 9);
    store->setInt("LEVEL_REACHED", 12);
    store->setInt("min", INT_MIN);
    store->setInt("max", INT_MAX);
    // 0.1f can be compared exactly after the trip, because every float fits a SQLite REAL, which
    // is a double, and converts back unchanged.
    store->setFloat("VOLUME", 0.1f);
    store->setFloat("LEVEL_REACHED", -0.4f);
    store->setString("QK_saveData", record);
    store->setString("", "");
  }
  auto store = SettingsStore::open(file);
  EXPECT_EQ(store->getInt("LEVEL_REACHED"), 12);
  EXPECT_EQ(store->getInt("min"), INT_MIN);
  EXPECT_EQ(store->getInt("max"), INT_MAX);
  EXPECT_EQ(store->getFloat("VOLUME"), 0.1f);
  EXPECT_EQ(store->getFloat("LEVEL_REACHED"), -0.4f);
  EXPECT_EQ(store->getString("QK_saveData"), record);
  // An empty value looks just like the default of getString, so only hasKey can show that the row
  // under the empty key was kept.
  EXPECT_TRUE(store->hasKey(""));
  EXPECT_EQ(Log::errorCount(), 0);
}

// SIGKILL cannot be caught, so no destructor or exit handler runs in the child. Whatever the
// parent finds was handed to the system by the setters themselves.
TEST_F(SettingsStoreTest, WriteSurvivesAKillRightAfterIt) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = SettingsStore::open(file);
    for (int i = 0; i < 20; ++i) store->setInt("GOLD", i);
    store->setFloat("TAMBAHAN_SPEED", 0.8f);
    store->setString("LASTCHESTOPEN", "638400000000000000");
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child did not die by the kill";

  auto store = SettingsStore::open(file);
  // The loop ends at i = 19, and the default of -1 tells a lost key from a stored number.
  EXPECT_EQ(store->getInt("GOLD", -1), 19);
  EXPECT_EQ(store->getFloat("TAMBAHAN_SPEED"), 0.8f);
  EXPECT_EQ(store->getString("LASTCHESTOPEN"), "638400000000000000");
  EXPECT_EQ(Log::errorCount(), 0);
}

// Writes a real SQLite file at `path` with the given statements.
void makeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // Statements are applied to whatever the file already holds, which lets callers add a trigger or
  // rows to a store's own file. A failed ASSERT leaves only this helper, and the calling test goes
  // on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideUnchangedAndTheStoreStartsAfresh) {
  // `make` leaves a bad file at the path it is given and must have closed it by the time it
  // returns, because its bytes are read straight afterwards.
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"random bytes",
       [](const std::string& path) {
         // The fixed seed gives the same 8192 bytes on each run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         writeBytes(path, bytes);
       }},
      {"text file", [](const std::string& path) { writeBytes(path, "LEVEL_REACHED=12\nVOLUME=0.5\n"); }},
      {"truncated store",
       [](const std::string& path) {
         {
           // The 300 values of 100 characters take some 30,000 bytes over several pages, so
           // cutting the file in half loses pages. The scope closes the store first, so that its
           // changes are in the main file before the cut.
           auto store = SettingsStore::open(path);
           for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
         }
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
      {"wrong columns",
       [](const std::string& path) {
         makeDatabase(path, "CREATE TABLE int_settings (key TEXT, value TEXT); INSERT INTO int_settings VALUES ('a', 'b')");
       }},
      {"our tables and a trigger that deletes every insert",
       [](const std::string& path) {
         { SettingsStore::open(path)->setInt("a", 1); }
         // The tables are the store's own and SQLite finds nothing damaged, but each int insert
         // would vanish at once. Sound pages alone are therefore not enough for a file to be
         // accepted.
         makeDatabase(path, "CREATE TRIGGER eat AFTER INSERT ON int_settings BEGIN DELETE FROM int_settings; END");
       }},
      {"another program's database",
       [](const std::string& path) { makeDatabase(path, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('x')"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directory(dir);
    Log::clear();
    c.make(file);
    // Taken before the store opens the file, as this is what the kept copy must match byte for
    // byte.
    const std::string bytes = readBytes(file);
    ASSERT_FALSE(bytes.empty());

    {
      auto store = SettingsStore::open(file);
      EXPECT_EQ(errorsAbout(file, "corrupt"), 1);
      EXPECT_TRUE(readBytes(file + ".corrupt-1") == bytes) << "kept file differs from the bad one";
      EXPECT_EQ(store->path(), file);
      // "key0" comes from the truncated case and "a" from the two with int_settings rows: nothing
      // is carried over from a rejected file, even where rows could still be read.
      EXPECT_FALSE(store->hasKey("key0"));
      EXPECT_FALSE(store->hasKey("a"));
      store->setInt("LEVEL_REACHED", 10);
    }
    auto reopened = SettingsStore::open(file);
    EXPECT_EQ(reopened->getInt("LEVEL_REACHED"), 10);
    // The count still includes the line from the first open, so 1 means that the reopening added
    // none.
    EXPECT_EQ(Log::errorCount(), 1) << "the fresh file must open cleanly";
  }
}

// The number of a kept file is the next free one: with .corrupt-1 taken, the new bad file becomes
// .corrupt-2, and the log line names it so that it can be found.
TEST_F(SettingsStoreTest, EarlierKeptFilesAreNeverOverwritten) {
  writeBytes(file + ".corrupt-1", "first bad file");
  writeBytes(file, "second bad file");
  auto store = SettingsStore::open(file);
  EXPECT_EQ(readBytes(file + ".corrupt-1"), "first bad file");
  EXPECT_EQ(readBytes(file + ".corrupt-2"), "second bad file");
  EXPECT_EQ(errorsAbout(file, ".corrupt-2"), 1);
}

TEST_F(SettingsStoreTest, UnopenablePathGivesAWorkingMemoryStore) {
  writeBytes(dir / "plain", "a file, not a folder");
  // Three ways to fail: the parent folder is missing, the parent is a plain file, and the path
  // itself is a folder. In none of them may the store create or replace anything on the way, as
  // the last two checks confirm.
  const std::string paths[] = {(dir / "missing" / "settings.db").string(), (dir / "plain" / "settings.db").string(),
                               dir.string()};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Log::clear();
    auto store = SettingsStore::open(path);
    EXPECT_EQ(errorsAbout(path, "cannot be opened"), 1);
    EXPECT_EQ(store->path(), ":memory:");
    EXPECT_FALSE(store->saving());
    store->setString("LANGUAGE", "1");
    EXPECT_EQ(store->getString("LANGUAGE"), "1");
    EXPECT_EQ(Log::errorCount(), 1) << "a memory store writes without errors";
  }
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenKeepsWhatItHoldsAndSaysSo) {
  struct Case {
    const char* name;
    bool killed;         // the last session was killed: its changes are still in the journal
    bool folderReadOnly;  // else the file alone
  };
  for (const Case c : {Case{"read-only file", false, false}, Case{"read-only folder", false, true},
                       Case{"read-only folder after a kill", true, true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directory(dir);
    if (c.killed) {
      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        auto store = SettingsStore::open(file);
        store->setInt("CURRENT_GOLD", 50000);
        store->setString("LASTCHESTOPEN", "638400000000000000");
        raise(SIGKILL);
      }
      int status = 0;
      waitpid(child, &status, 0);
      // Makes sure the case tests what it claims: the killed child never closed its store, so the
      // write-ahead log is still beside the file.
      ASSERT_TRUE(fs::exists(file + "-wal"));
    } else {
      auto store = SettingsStore::open(file);
      store->setInt("CURRENT_GOLD", 50000);
      store->setString("LASTCHESTOPEN", "638400000000000000");
    }
    const std::string before = readBytes(file);
    {
      // Declared before the store, so it is destroyed after it: the store also has to close while
      // the path is read-only. GTEST_SKIP returns from the whole test, not just from this case.
      velbrin_test::ReadOnlyPath readOnly(c.folderReadOnly ? dir : fs::path(file));
      if (!readOnly.ok) GTEST_SKIP() << "no way to make a path read-only here";
      Log::clear();
      auto store = SettingsStore::open(file);
      EXPECT_EQ(store->path(), file);
      EXPECT_EQ(store->getInt("CURRENT_GOLD"), 50000);
      EXPECT_EQ(store->getString("LASTCHESTOPEN"), "638400000000000000");
      EXPECT_FALSE(store->saving());
      EXPECT_FALSE(store->problem().empty());
      EXPECT_EQ(errorsAbout(file, "cannot be written"), 1);
      // 50100 exists only in this session, and the byte comparison after the block shows that the
      // file was left as it was.
      store->setInt("CURRENT_GOLD", 50100);
      EXPECT_EQ(store->getInt("CURRENT_GOLD"), 50100) << "the session goes on in memory";
      EXPECT_EQ(Log::errorCount(), 1) << "no line per write";
    }
    EXPECT_EQ(readBytes(file), before);
  }
}

TEST_F(SettingsStoreTest, AFullDiskKeepsChangesOwedUntilTheyCanBeSaved) {
  const fs::path disk = dir / "disk";
  // Must outlive both stores below, which holds because locals are destroyed in reverse order and
  // the disk is unmounted last.
  velbrin_test::SmallDisk small(disk, 256 * 1024);
  if (!small.ok) GTEST_SKIP() << "no small disk here";
  const std::string path = (disk / "settings.db").string();
  auto store = SettingsStore::open(path);
  store->setInt("CURRENT_GOLD", 10);
  // The filler is as large as the whole disk, which already holds the store, so it is cut short
  // and uses up what is left.
  writeBytes(disk / "filler", std::string(256 * 1024, 'x'));  // as much as the disk takes
  ASSERT_TRUE(store->saving());
  // At most 64 * 8000 = 512,000 bytes, about twice the disk, so the bound ends the loop only if no
  // write ever fails. The first failure turns saving() off and stops it.
  for (int i = 0; i < 64 && store->saving(); ++i) store->setString("big" + std::to_string(i), std::string(8000, 'b'));
  ASSERT_FALSE(store->saving()) << "the disk never filled";
  EXPECT_EQ(errorsAbout(path, "failed"), 1);
  {
    // This purchase cannot reach the disk when it ends. Its values are seen in memory at once and
    // stay owed to the file.
    SettingsStore::Transaction purchase(*store);
    store->setInt("SWORD_1", 1);
    store->setInt("CURRENT_GOLD", 7);
  }
  EXPECT_EQ(store->getInt("CURRENT_GOLD"), 7);
  EXPECT_EQ(errorsAbout(path, "failed"), 1) << "logged once while it lasts";

  fs::remove(disk / "filler");
  // One ordinary write after space is freed carries the owed changes with it, which is why SWORD_1
  // and the gold of 7 are in the reopened file although nothing set them again.
  store->setInt("LEVEL_REACHED", 10);
  EXPECT_TRUE(store->saving());
  store.reset();
  auto reopened = SettingsStore::open(path);
  EXPECT_EQ(reopened->getInt("SWORD_1"), 1);
  EXPECT_EQ(reopened->getInt("CURRENT_GOLD"), 7);
  EXPECT_EQ(reopened->getInt("LEVEL_REACHED"), 10);
}

// The transaction commits when its object goes out of scope. A kill inside the scope leaves the
// earlier 5000 and no sword; a kill just after it leaves 2000 and the sword, never a mix such as
// gold taken without the sword given.
TEST_F(SettingsStoreTest, ATransactionReachesTheFileWholeOrNotAtAll) {
  for (bool killInside : {true, false}) {
    SCOPED_TRACE(killInside ? "killed inside" : "killed after");
    fs::remove(file);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      auto store = SettingsStore::open(file);
      store->setInt("CURRENT_GOLD", 5000);
      {
        SettingsStore::Transaction purchase(*store);
        store->setInt("PICK_SWORD_1", 1);
        store->setInt("PICK_SWORD_0", 0);
        store->setInt("SWORD_1", 1);
        store->setInt("CURRENT_GOLD", 2000);
        if (killInside) raise(SIGKILL);
      }
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("CURRENT_GOLD"), killInside ? 5000 : 2000);
    EXPECT_EQ(store->getInt("SWORD_1"), killInside ? 0 : 1);
    EXPECT_EQ(store->getInt("PICK_SWORD_1"), killInside ? 0 : 1);
    // PICK_SWORD_0 is set to 0, which getInt also returns for an absent key, so only hasKey tells
    // the two outcomes apart.
    EXPECT_EQ(store->hasKey("PICK_SWORD_0"), !killInside);
  }
}

TEST_F(SettingsStoreTest, TheChangeListenerHearsRealChangesAndItsWritesJoinTheCommit) {
  auto store = SettingsStore::open(file);
  std::vector<std::string> heard;
  store->setChangeListener([&](std::string_view key) {
    heard.emplace_back(key);
    // A write made in the listener calls the listener again, so the test on "STAMP" is what ends
    // the recursion.
    if (key != "STAMP") store->setInt("STAMP", store->getInt("STAMP") + 1);
  });
  // Counted from here because opening the store may have committed too. The first setInt gives
  // SCORE and then STAMP in one commit; the second stores an equal value, so it is neither heard
  // nor committed.
  const int64_t before = store->commitCount();
  store->setInt("SCORE", 3);
  store->setInt("SCORE", 3);
  EXPECT_EQ(heard, (std::vector<std::string>{"SCORE", "STAMP"}));
  EXPECT_EQ(store->commitCount(), before + 1);
}

TEST_F(SettingsStoreTest, OddFilesAreTakenWithOneLineAndNotAgain) {
  // The layout is one the store accepts, so the file is not set aside as corrupt. An INTEGER
  // column holds 64 bits, so 5000000000 fits the file but not an int, and reads as INT_MAX,
  // 2147483647.
  makeDatabase(file, "CREATE TABLE int_settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID;"
                     "CREATE TABLE float_settings (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL) STRICT, WITHOUT ROWID;"
                     "CREATE TABLE string_settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT, WITHOUT ROWID;"
                     "INSERT INTO int_settings VALUES ('CURRENT_GOLD', 5000000000), ('SCORE', -5000000000), ('OK', 4)");
  {
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("CURRENT_GOLD"), INT_MAX);
    EXPECT_EQ(store->getInt("SCORE"), INT_MIN);
    EXPECT_EQ(store->getInt("OK"), 4);
    EXPECT_EQ(errorsAbout(file, "32 bits"), 2);
  }
  Log::clear();
  // No line at all on the second open shows that the clamped value replaced the large one in the
  // file.
  EXPECT_EQ(SettingsStore::open(file)->getInt("CURRENT_GOLD"), INT_MAX);
  EXPECT_EQ(Log::lines().size(), 0u) << "clamped once, stored back";

  fs::remove(file);
  // A file of 0 bytes is not treated as corrupt: it gets a single warning and then serves as a new
  // store.
  writeBytes(file, "");
  {
    auto store = SettingsStore::open(file);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].level, LogLevel::Warning);
    EXPECT_NE(Log::lines()[0].text.find("0 bytes"), std::string::npos);
    store->setInt("LEVEL_REACHED", 9);
  }
  EXPECT_EQ(SettingsStore::open(file)->getInt("LEVEL_REACHED"), 9);
}

TEST_F(SettingsStoreTest, LinksInTheDataFolderAreNeverWrittenThrough) {
  const fs::path outside = dir / "outside";
  fs::create_directory(outside);
  const fs::path target = outside / "victim";
  { SettingsStore::open(file)->setInt("CURRENT_GOLD", 49); }
  // The empty string stands for settings.db itself, the others for the side files SQLite may keep
  // next to it.
  for (const char* link : {"", "-wal", "-shm", "-journal"}) {
    SCOPED_TRACE(std::string("link at settings.db") + link);
    writeBytes(target, "precious");
    // A side file left by an earlier open would take the name and make create_symlink fail.
    // Removing one that does not exist is no error.
    fs::remove(file + "-wal");
    fs::remove(file + "-shm");
    fs::remove(file + "-journal");
    const std::string at = file + link;
    if (*link == 0) {
      // The real database steps aside so that the link can take its name, and is put back at the
      // end of the round.
      fs::rename(file, dir / "kept.db");
    }
    fs::create_symlink(target, at);
    Log::clear();
    {
      auto store = SettingsStore::open(file);
      EXPECT_FALSE(store->saving());
      EXPECT_EQ(Log::errorCount(), 1);
      if (*link != 0) EXPECT_EQ(store->getInt("CURRENT_GOLD"), 49) << "the file itself is still read";
      // These values must stay in memory: a round that follows expects 49 again, which would fail
      // if any of them had reached the file.
      for (int i = 0; i < 10; ++i) store->setInt("CURRENT_GOLD", 100 + i);
    }
    EXPECT_EQ(readBytes(target), "precious");
    // Removes the link and not its target, which the next round fills again.
    fs::remove(at);
    if (*link == 0) fs::rename(dir / "kept.db", file);
  }
}

TEST_F(SettingsStoreTest, AFloatBeyondTheFloatRangeIsLoggedAndReadsAsAbsent) {
  { SettingsStore::open(file)->setFloat("VOLUME", 0.5f); }
  // Both numbers fit SQLite's double but lie far beyond the largest float, about 3.4e38. Such a
  // row counts as absent rather than being clamped as an int is, while VOLUME beside it is still
  // read.
  makeDatabase(file, "INSERT INTO float_settings VALUES ('TAMBAHAN_SPEED', 1e308), ('OTHER', -1e300)");
  Log::clear();
  auto store = SettingsStore::open(file);
  EXPECT_FLOAT_EQ(store->getFloat("VOLUME"), 0.5f);
  EXPECT_FALSE(store->hasKey("TAMBAHAN_SPEED"));
  EXPECT_FALSE(store->hasKey("OTHER"));
  EXPECT_EQ(errorsAbout(file, "\"TAMBAHAN_SPEED\""), 1);
}

TEST_F(SettingsStoreTest, FailedWriteIsLoggedAndStillSeenInMemory) {
  auto store = SettingsStore::open(file);
  store->setInt("SCORE", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The second connection holds the write lock, so the store's next write fails. The value 2 is
  // still seen through getInt, and the error names the key.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("SCORE", 2);
  EXPECT_EQ(errorsAbout(file, "\"SCORE\""), 1);
  EXPECT_EQ(store->getInt("SCORE"), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The lock is gone, so 3 reaches the file, and the total of one error shows that the write and
  // the reopening both passed without a new line.
  store->setInt("SCORE", 3);
  store.reset();
  EXPECT_EQ(SettingsStore::open(file)->getInt("SCORE"), 3);
  EXPECT_EQ(Log::errorCount(), 1);
}

TEST_F(SettingsStoreTest, QuotesAndSqlTextAreStoredVerbatim) {
  // The s suffix keeps the zero byte, so that text has 10 characters; a plain literal would be cut
  // to the 3 of "nul".
  const std::string texts[] = {
      "it's", "\"quoted\"", "x'); DROP TABLE int_settings; --", "?1 ?2 :key @v $v", "%s%n", "nul\0inside"s,
      "Bahasa Indonesia – ñ 日本", "line\nbreak",
  };
  {
    auto store = SettingsStore::open(file);
    // Sits in the table that one of the texts asks to drop, so it would be lost if a key or value
    // were ever run as SQL.
    store->setInt("guard", 5);
    for (const std::string& text : texts) {
      // Each text serves as key and value, and its length goes into the int slot of the same key,
      // 4 for "it's", so keys are checked in two tables.
      store->setString(text, text);
      store->setInt(text, static_cast<int>(text.size()));
    }
  }
  auto store = SettingsStore::open(file);
  EXPECT_EQ(store->getInt("guard"), 5);
  for (const std::string& text : texts) {
    EXPECT_EQ(store->getString(text), text);
    EXPECT_EQ(store->getInt(text, -1), static_cast<int>(text.size()));
  }
  EXPECT_FALSE(store->hasKey("nul")) << "keys are not cut at a zero byte";
  EXPECT_EQ(Log::errorCount(), 0);
}

}  // namespace
}  // namespace engine
