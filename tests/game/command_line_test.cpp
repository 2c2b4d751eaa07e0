#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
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

TEST(CommandLine, ABadFlagIsNamedOnStderrWithTheUsage) {
  const std::string err = output("--levle 9", 2);
  EXPECT_NE(err.find("unknown argument --levle"), std::string::npos) << err;
  EXPECT_NE(err.find("usage: velbrin"), std::string::npos);
}
}  // namespace
