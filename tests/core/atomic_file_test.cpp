/*
 * Checks that a file is replaced as a whole or not at all, and that nothing extra is left beside
 * it. The tests work in a folder of their own, write through writeFileAtomically and read the
 * bytes back directly. A full disk is imitated by lowering the process's file size limit for a
 * short scope. The last test puts symbolic links in the way and expects their target to stay as it
 * was.
 */
#include "engine/core/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// a missing file shows up as a failed comparison.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// While it lives, files of this process cannot grow beyond `bytes` (writes past it fail, as on a
// full disk, instead of the signal ending the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Must come before the limit is lowered: by default this signal ends the process, and once it
    // is ignored the write fails with an error instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Lowers just the soft limit. The hard one stays, because an ordinary process could not raise
    // it again afterwards.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

class AtomicFile : public ::testing::Test {
 protected:
  AtomicFile() : dir(fs::temp_directory_path() / ("velbrin_atomic_" + std::to_string(::getpid()))) {
    // The folder name depends only on the process id, so leftovers of a run that had the same id
    // are cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~AtomicFile() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(AtomicFile, ReplacesTheFileWholeAndLeavesNothingBeside) {
  const std::string path = (dir / "save.json").string();
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "first", error)) << error;
  ASSERT_TRUE(writeFileAtomically(path, std::string(100000, 'x'), error)) << error;
  EXPECT_EQ(readBytes(path), std::string(100000, 'x'));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  const std::string path = (dir / "save.json").string();
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "the good save", error)) << error;
  {
    // The limit of 4096 bytes lets the write start and then fail part of the way through 64 KiB.
    // It covers the whole process, hence the narrow scope.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(writeFileAtomically(path, std::string(64 * 1024, 'x'), error));
  }
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(readBytes(path), "the good save");
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  EXPECT_FALSE(writeFileAtomically((dir / "no-such-folder" / "save.json").string(), "x", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST_F(AtomicFile, LinksBesideOrAtTheFileAreNeverWrittenThrough) {
  const fs::path outside = dir / "outside";
  fs::create_directories(outside);
  const std::string path = (dir / "save.json").string();
  std::string error;
  // The first round puts the link at the temporary name, the second at the file itself, where the
  // first round has left a regular file that must be removed before the link can be made.
  for (const std::string& at : {path + ".tmp", path}) {
    SCOPED_TRACE(at);
    { std::ofstream(outside / "victim") << "precious"; }
    fs::remove(at);
    fs::create_symlink(outside / "victim", at);
    ASSERT_TRUE(writeFileAtomically(path, "the new save", error)) << error;
    EXPECT_EQ(readBytes(outside / "victim"), "precious");
    EXPECT_EQ(readBytes(path), "the new save");
    EXPECT_FALSE(fs::is_symlink(path));
  }
}

}  // namespace
}  // namespace engine
