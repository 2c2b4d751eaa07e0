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
  const std::string redirect = keep == 1 ? " 2>/dev/null" : " 2>&1 >/dev/null";
  const std::string cmd = std::string(VELBRIN_EXECUTABLE) + " " + args + redirect;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buf{};
  while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  return out;
}

std::string dataDir(const std::string& tag) {
  const std::string dir = ::testing::TempDir() + "velbrin_cli_" + tag + "_" + std::to_string(::getpid());
  fs::remove_all(dir);
  return dir;
}

TEST(CommandLine, HelpHasALineForEveryFlagAndTheLevelNumbering) {
  const std::string help = output("--help", 1);
  for (const char* flag : {"--headless", "--scene NAME", "--level N", "--frames N", "--seconds S", "--fps F", "--bot",
                           "--input FILE", "--record FILE", "--seed N", "--difficulty D", "--data-dir DIR", "--content DIR",
                           "--screenshot FILE", "--report", "--verbose", "--help"})
    EXPECT_NE(help.find("\n  " + std::string(flag)), std::string::npos) << flag << " has no line of its own";
  EXPECT_NE(help.find("0 splash"), std::string::npos);
  EXPECT_NE(help.find("9..48 the forty levels"), std::string::npos);
  EXPECT_NE(help.find("content/build.json"), std::string::npos) << "where --scene names come from";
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
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, ValuesThatCannotMakeARunAreRefused) {
  struct Case {
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"--fps nan", "--fps: not a number: nan"},         {"--fps inf", "--fps: not a number: inf"},
      {"--fps 0", "--fps must be above 0"},              {"--fps 1e9", "--fps must be above 0"},
      {"--seconds 1e300", "--seconds must be from 0 to"}, {"--seconds nan", "--seconds: not a number: nan"},
      {"--seconds -1", "--seconds must be from 0 to"},   {"--data-dir ''", "--data-dir needs a value"},
      {"--level 9 --level 10", "--level is given twice"}, {"--bot --bot", "--bot is given twice"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exitStatus(std::string("--headless ") + c.args), 2) << c.args;
    const std::string err = output(std::string("--headless ") + c.args, 2);
    EXPECT_NE(err.find(c.error), std::string::npos) << c.args << ": " << err;
  }
}

TEST(CommandLine, AFileTheRunWasAskedForAndCouldNotWriteFailsTheRun) {
  const std::string dir = dataDir("files");
  fs::create_directories(dir);
  for (const char* flag : {"--record", "--screenshot"}) {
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
  const std::string err = output("--levle 9", 2);
  EXPECT_NE(err.find("unknown argument --levle"), std::string::npos) << err;
  EXPECT_NE(err.find("Usage: velbrin"), std::string::npos);
}
}  // namespace
