#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velbrin_app {

// The command line of the velbrin executable.
struct Options {
  bool headless = false;
  std::optional<std::string> scene;
  std::optional<int> level;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  double fps = 60;
  bool bot = false;
  bool online = false;
  std::optional<std::string> inputFile;
  std::optional<std::string> recordFile;
  std::optional<std::string> proveFile;  // search for input that wins the level and write it here
  uint64_t seed = 1;
  std::optional<int> difficulty;  // 0 easy, 1 normal, 2 hard: stored before the first scene
  std::optional<std::string> dataDir;
  std::optional<std::string> screenshot;
  std::optional<std::string> contentDir;
  bool report = false;
  bool verbose = false;  // informational log lines on stderr as well
  bool help = false;
  bool version = false;
};

// What a command-line word is to the game: not one of its flags, a flag alone, or a flag that
// takes the next word as its value.
enum class FlagKind { Unknown, Switch, Value };
FlagKind flagKind(std::string_view flag);

struct Flag {
  std::string_view name;
  FlagKind kind;
};
// Every flag the parser takes, as --help lists them.
std::span<const Flag> flags();

// Parses argv; on a bad argument (an unknown flag, a flag given twice, a value that is missing, no
// plain decimal number where one is asked for, or out of range) returns nullopt and fills error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace velbrin_app
