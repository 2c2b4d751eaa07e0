/*
 * Writes real log files into a temporary directory and reads them back to check levels, rotation,
 * reopening, repeated errors, links and failed opens. The log is one state shared by the whole
 * process, so the fixture silences its echo before a test and restores it afterwards. The usual
 * path through a test is openFile, some log calls, closeFile, then readAll on the finished file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.hpp"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a search for expected text then fails
// as a normal test failure.
std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = fs::path(::testing::TempDir()) / ("velbrin_log_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Log::setEcho(false);
  }
  void TearDown() override {
    // Closes the file before its directory is deleted, also when a failed ASSERT left a test early
    // with the log still open.
    Log::closeFile();
    Log::setEcho(true);
    fs::remove_all(dir_);
  }
  fs::path path() const { return dir_ / "velbrin.log"; }
  fs::path dir_;
};

TEST_F(LogFileTest, EveryLevelGoesToTheFileWithItsTimeAndKind) {
  ASSERT_TRUE(Log::openFile(path().string()));
  log("Level Reach : 9");
  logWarning("slow frame");
  logError("scene 'x' is not in the build list");
  Log::closeFile();
  const std::string text = readAll(path());
  EXPECT_NE(text.find(" Level Reach : 9\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" warning: slow frame\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" error: scene 'x' is not in the build list\n"), std::string::npos) << text;
  // Each line begins with a date and time.
  EXPECT_EQ(text[4], '-');
  // In a stamp shaped YYYY-MM-DD HH:MM, index 4 is the first dash and index 13 the colon after the
  // hour.
  EXPECT_EQ(text[13], ':');
}

TEST_F(LogFileTest, TheFileIsRotatedAtItsCapAndKeepsOnlyOneOlderFile) {
  ASSERT_TRUE(Log::openFile(path().string(), 1000));
  // The texts alone come to 3090 bytes (10 of 14, 90 of 15 and 100 of 16, newline included). That
  // is more than two files of 1000 bytes can hold, so the oldest lines have to be dropped.
  for (int i = 0; i < 200; ++i) log("line number " + std::to_string(i));
  Log::closeFile();
  ASSERT_TRUE(fs::exists(dir_ / "velbrin.log.1"));
  EXPECT_FALSE(fs::exists(dir_ / "velbrin.log.2"));
  EXPECT_LE(fs::file_size(path()), 1000u);
  EXPECT_LE(fs::file_size(dir_ / "velbrin.log.1"), 1000u);
  EXPECT_NE(readAll(path()).find("line number 199\n"), std::string::npos) << "the newest line is in the live file";
}

TEST_F(LogFileTest, ReopeningAddsToTheFileAndAFullFileIsMovedAsideFirst) {
  ASSERT_TRUE(Log::openFile(path().string(), 4000));
  log("first run");
  Log::closeFile();
  ASSERT_TRUE(Log::openFile(path().string(), 4000));
  log("second run");
  Log::closeFile();
  const std::string both = readAll(path());
  EXPECT_NE(both.find("first run"), std::string::npos);
  EXPECT_NE(both.find("second run"), std::string::npos);

  ASSERT_TRUE(Log::openFile(path().string(), 40));  // already past this cap
  log("third run");
  Log::closeFile();
  // The older file equals the earlier text exactly, so the full file was moved whole and nothing
  // of the third run went into it.
  EXPECT_EQ(readAll(dir_ / "velbrin.log.1"), both);
  EXPECT_NE(readAll(path()).find("third run"), std::string::npos);
}

// One broken sprite set once wrote 456,559 error lines in four seconds; a 3 MB value went in
// as one line.
TEST_F(LogFileTest, RepeatedErrorsAreCountedAndLongLinesCut) {
  ASSERT_TRUE(Log::openFile(path().string()));
  // Drops what earlier tests logged in this process; the exact counts below depend on it.
  Log::clear();
  for (int i = 0; i < 456559; ++i) logError("sprite 'x' has no frames");
  logWarning("remote config version: " + std::string(3 << 20, '7'));
  log("info lines are the game's own texts");
  log("info lines are the game's own texts");
  EXPECT_EQ(Log::errorCount(), 456559);
  // A repeated error is kept the first time and then at each power of ten. 456559 repeats pass
  // 100000 but not 1000000, which gives six lines, while errorCount still counts every call.
  std::vector<std::string> expected = {"sprite 'x' has no frames"};
  for (const char* n : {"10", "100", "1000", "10000", "100000"})
    expected.push_back(std::string("sprite 'x' has no frames (") + n + " times)");
  std::vector<std::string> errors;
  for (const LogLine& l : Log::lines())
    if (l.level == LogLevel::Error) errors.push_back(l.text);
  EXPECT_EQ(errors, expected);
  // Equal info lines are not folded together as errors are: both stay.
  EXPECT_EQ(Log::count("info lines are the game's own texts"), 2);
  Log::closeFile();
  const std::string file = readAll(path());
  // The warning alone carries 3 << 20 = 3145728 sevens, so a file below 4000 bytes shows that it
  // was cut; the "more bytes)" ending marks the cut.
  EXPECT_LT(file.size(), 4000u);
  EXPECT_NE(file.find("more bytes)"), std::string::npos);
}

TEST_F(LogFileTest, ALinkInTheLogsPlaceIsNeverWrittenThrough) {
  const fs::path victim = dir_ / "victim";
  { std::ofstream(victim) << "precious"; }
  fs::create_symlink(victim, path());
  EXPECT_FALSE(Log::openFile(path().string()));
  // Logging after the refused open must not reach the link's target either.
  logError("a line");
  EXPECT_EQ(readAll(victim), "precious");
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsReportedAndTheLogGoesOn) {
  // openFile does not create the missing folder; it answers false, and lines are still kept in
  // memory.
  EXPECT_FALSE(Log::openFile((dir_ / "no-such-folder" / "velbrin.log").string()));
  log("still logged");
  EXPECT_TRUE(Log::contains("still logged"));
}
}  // namespace
