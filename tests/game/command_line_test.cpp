/*
 * Runs the built executable through the shell and checks its exit status, its output streams and
 * the files it leaves. output captures one stream and exitStatus gives the code: 2 for arguments
 * that are refused, 1 for a run that fails on its content or files, 0 for success. Each test that
 * writes files works in a folder of its own from dataDir and removes it at the end.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// What a user reads from the executable: --help, and the quiet stderr with its log file.
namespace {
namespace fs = std::filesystem;

// Runs the executable with `args`; returns what it wrote to the stream `keep` (1 or 2).
std::string output(const std::string& args, int keep) {
  // The order matters for stderr: 2>&1 first points it at the pipe, and then stdout alone is
  // dropped. The other way round both would end in /dev/null.
  const std::string redirect = keep == 1 ? " 2>/dev/null" : " 2>&1 >/dev/null";
  const std::string cmd = std::string(VELBRIN_EXECUTABLE) + " " + args + redirect;
  // pclose is the deleter, so the pipe is closed and the child waited for on return. If popen
  // fails the result is an empty string.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buf{};
  while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  return out;
}

// The process id keeps test processes that run at the same time apart. Leftovers are removed, but
// the folder is not created; a test that needs it beforehand does so itself.
std::string dataDir(const std::string& tag) {
  const std::string dir = ::testing::TempDir() + "velbrin_cli_" + tag + "_" + std::to_string(::getpid());
  fs::remove_all(dir);
  return dir;
}

TEST(CommandLine, StderrIsQuietByDefaultAndTheInformationGoesToTheLogFile) {
  const std::string dir = dataDir("quiet");
  const std::string args = "--headless --level 9 --frames 5 --data-dir " + dir;
  EXPECT_EQ(output(args, 2), "");
  std::ifstream in(dir + "/velbrin.log");
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_NE(file.str().find("renderer: "), std::string::npos) << file.str();

  const std::string verbose = output(args + " --verbose", 2);
  EXPECT_NE(verbose.find("renderer: "), std::string::npos) << verbose;
  fs::remove_all(dir);
}

// The exit status of the executable run with `args` (stdout and stderr dropped).
int exitStatus(const std::string& args) {
  const int status = std::system((std::string(VELBRIN_EXECUTABLE) + " " + args + " >/dev/null 2>&1").c_str());
  // A run ended by a signal gives -1, so a crash cannot pass for one of the expected codes.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The parser's refusals are tested in-process (tests/app); here, what the executable does with one,
// and the refusals that need the content.
TEST(CommandLine, RunsThatCannotBeMadeAreRefusedWithTheReason) {
  EXPECT_EQ(exitStatus("--headless --frames -5"), 2);
  EXPECT_NE(output("--headless --frames -5", 2).find("--frames must be at least 1"), std::string::npos);

  const std::string dir = dataDir("refused");
  const std::string data = " --data-dir " + dir;
  const std::string prove = "--headless --scene Home --prove " + dir + "/out.input" + data;
  EXPECT_EQ(exitStatus(prove), 2);
  EXPECT_NE(output(prove, 2).find("--prove searches a level, and Home is none"), std::string::npos);

  const std::string content = dir + "/content";
  fs::create_directories(content);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the executable reads it. The list is valid JSON that names nothing, which fails the run with 1
  // and not as a bad argument with 2.
  std::ofstream(content + "/build.json") << R"({"scenes": []})";
  const std::string empty = "--headless --frames 1 --content " + content + data;
  EXPECT_EQ(exitStatus(empty), 1);
  EXPECT_NE(output(empty, 2).find("the build list names no scene"), std::string::npos) << output(empty, 2);
  fs::remove_all(dir);
}

TEST(CommandLine, AFileTheRunWasAskedForAndCouldNotWriteFailsTheRun) {
  const std::string dir = dataDir("files");
  fs::create_directories(dir);
  for (const char* flag : {"--record", "--screenshot"}) {
    // The data folder exists but its subfolder "missing" does not, so the output file cannot be
    // opened. The run with --record further down differs in having a writable path, and succeeds.
    const std::string args = "--headless --level 9 --frames 3 --data-dir " + dir + " " + flag + " " + dir + "/missing/out";
    EXPECT_EQ(exitStatus(args), 1) << flag;
  }
  EXPECT_EQ(exitStatus("--headless --level 9 --frames 3 --data-dir " + dir + " --record " + dir + "/run.input"), 0);
  EXPECT_TRUE(fs::exists(dir + "/run.input"));
  EXPECT_EQ(exitStatus("--headless --level 9 --frames 3 --data-dir " + dir + " --input " + dir), 1)
      << "a folder is no recording";
  fs::remove_all(dir);
}

TEST(CommandLine, ABadFlagIsNamedOnStderrWithTheUsage) {
  // The flag is misspelt on purpose.
  EXPECT_EQ(exitStatus("--levle 9"), 2);
  const std::string err = output("--levle 9", 2);
  EXPECT_NE(err.find("unknown argument --levle"), std::string::npos) << err;
  EXPECT_NE(err.find("Usage: velbrin"), std::string::npos);
}
}  // namespace
