/*
 * Turns the words of the command line into an Options value or a single error text. Each word is
 * looked up in the flag table, noted as seen and matched in an if-chain that stores its value;
 * ranges and conflicts between flags are checked after the loop, so the order of the flags does
 * not matter. The first problem found ends the parse. A new flag needs a table entry, a branch in
 * the chain and a line in usage(): with the table entry alone it would be accepted and do nothing.
 */
#include "app/options.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/number_text.hpp"

namespace velbrin_app {
namespace {
// Limits that keep a run's frame budget (seconds × fps) a sane whole number.
constexpr double kMaxFps = 1000;
// With both limits reached a run has 10,000,000 x 1000 = 10^10 frames, more than a 32-bit integer
// holds.
constexpr double kMaxSeconds = 10'000'000;

// A plain decimal number filling the whole word, as the integer flags have always read theirs: no
// leading space, no hexadecimal.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    // Parsed into a local, so out keeps its old value when the text is refused.
    double d = 0;
    // Not-a-number and the infinities would slip past every range check after this.
    if (!engine::parseNumber(s, d) || !std::isfinite(d)) return false;
    out = static_cast<T>(d);
    return true;
  } else {
    // from_chars stops at the first character that does not fit, so "12x" succeeds with ptr at the
    // x; only the end test refuses it. A leading plus, a value too large for the type, and a minus
    // sign for an unsigned type such as the seed all fail too.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
  }
}
// parseOptions() uses the table only to tell known flags from unknown ones, while
// argumentsFromPage() relies on the kind to decide whether a value is passed on. The kind must
// therefore agree with whether the flag's branch calls value() or number().
constexpr Flag kFlags[] = {
    {"--headless", FlagKind::Switch}, {"--bot", FlagKind::Switch},       {"--online", FlagKind::Switch},
    {"--report", FlagKind::Switch},   {"--verbose", FlagKind::Switch},   {"--help", FlagKind::Switch},
    {"-h", FlagKind::Switch},         {"--scene", FlagKind::Value},      {"--level", FlagKind::Value},
    {"--frames", FlagKind::Value},    {"--seconds", FlagKind::Value},    {"--fps", FlagKind::Value},
    {"--input", FlagKind::Value},     {"--record", FlagKind::Value},     {"--prove", FlagKind::Value},
    {"--seed", FlagKind::Value},      {"--difficulty", FlagKind::Value}, {"--data-dir", FlagKind::Value},
    {"--content", FlagKind::Value},   {"--screenshot", FlagKind::Value}, {"--version", FlagKind::Switch},
};
}  // namespace

std::span<const Flag> flags() { return kFlags; }

// The whole word must match, case included, so "--level=9" is Unknown.
FlagKind flagKind(std::string_view flag) {
  for (const Flag& f : kFlags)
    if (f.name == flag) return f.kind;
  return FlagKind::Unknown;
}

// main() prints this for --help and also after a parse error. The defaults quoted here, 60 for
// --fps and 1 for --seed, repeat the initializers in Options and must change with them.
const char* usage() {
  return "Usage: velbrin [options]\n"
         "\n"
         "Starts the game in a window at the splash screen (build index 0).\n"
         "\n"
         "  --headless         no window and no audio device; frames run as fast as they can\n"
         "  --scene NAME       start at the scene NAME, a name of content/build.json (any case:\n"
         "                     splash, loadData, Home, Menu, Shop, Map1..Map4, Map1_Level1..Map4_Level10,\n"
         "                     sample: a small scene that logs the engine's lifecycle calls)\n"
         "  --level N          start at build index N: 0 splash, 1 loadData, 2 Home, 3 Menu, 4 Shop,\n"
         "                     5..8 the maps, 9..48 the forty levels (level n of map m is 8 + 10(m-1) + n),\n"
         "                     49 sample, 50 Ending (the closing scene after the last level)\n"
         "  --frames N         stop after N frames\n"
         "  --seconds S        stop after S seconds (headless: S x fps frames)\n"
         "  --fps F            frame rate of headless runs (default 60)\n"
         "  --bot              a built-in player drives the hero\n"
         "  --online           the connection counts as present (headless: without requests) and the\n"
         "                     local player is signed in to the local game services\n"
         "  --input FILE       replay input recorded with --record (docs/controls.md)\n"
         "  --record FILE      record the input of every frame to FILE at exit\n"
         "  --prove FILE       (headless) search for input that wins the level and write it to FILE\n"
         "  --seed N           seed of the random numbers (default 1)\n"
         "  --difficulty D     store the difficulty easy, normal or hard before the first scene\n"
         "  --data-dir DIR     player data folder (default $XDG_DATA_HOME/velbrin, else\n"
         "                     ~/.local/share/velbrin)\n"
         "  --content DIR      content folder (default $VELBRIN_CONTENT, else ../share/velbrin beside\n"
         "                     the executable, else velbrin/ in $XDG_DATA_DIRS; a build run from its\n"
         "                     own tree reads the source tree's content/)\n"
         "  --screenshot FILE  write the last frame as PNG (works headless)\n"
         "  --report           print one JSON line about the run at exit\n"
         "  --verbose          informational log lines on stderr too (they always go to velbrin.log\n"
         "                     in the data folder; stderr has warnings and errors only)\n"
         "  --help, -h         this text\n"
         "  --version          the game's version\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (flagKind(a) == FlagKind::Unknown) {
      error = "unknown argument " + a;
      return std::nullopt;
    }
    // Only flags enter the set, so two flags may share the same value. --help and -h are different
    // words and may appear together.
    if (!seen.insert(a).second) {
      error = a + " is given twice";
      return std::nullopt;
    }
    // Takes the next word and moves i onto it, so the loop does not read it again as a flag. The
    // word may begin with a dash: "--level -3" gets as far as the range check below. The reference
    // a was bound before i moved and still names the flag in later messages.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    // The type of out selects the branch of parseNumber(): whole numbers for int, int64_t and
    // uint64_t, decimals for double.
    auto number = [&](auto& out) {
      if (!value(v)) return false;
      if (!parseNumber(v, out)) {
        error = a + ": not a number: " + v;
        return false;
      }
      return true;
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--bot")
      o.bot = true;
    else if (a == "--online")
      o.online = true;
    else if (a == "--report")
      o.report = true;
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = v;
    } else if (a == "--input") {
      if (!value(v)) return std::nullopt;
      o.inputFile = v;
    } else if (a == "--record") {
      if (!value(v)) return std::nullopt;
      o.recordFile = v;
    } else if (a == "--prove") {
      if (!value(v)) return std::nullopt;
      o.proveFile = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--content") {
      if (!value(v)) return std::nullopt;
      o.contentDir = v;
    } else if (a == "--difficulty") {
      // Without the flag the field stays empty, which is distinct from 0, the value for easy.
      if (!value(v)) return std::nullopt;
      if (v == "easy")
        o.difficulty = 0;
      else if (v == "normal")
        o.difficulty = 1;
      else if (v == "hard")
        o.difficulty = 2;
      else {
        error = "--difficulty: expected easy, normal or hard, found " + v;
        return std::nullopt;
      }
    } else if (a == "--level") {
      // Optional fields are filled through a local, so they hold a value only once the number has
      // parsed.
      int n;
      if (!number(n)) return std::nullopt;
      o.level = n;
    } else if (a == "--frames") {
      int64_t n;
      if (!number(n)) return std::nullopt;
      o.frames = n;
    } else if (a == "--seconds") {
      double s;
      if (!number(s)) return std::nullopt;
      o.seconds = s;
    } else if (a == "--fps") {
      // fps and seed are plain fields with defaults, so they are parsed in place; a failure
      // discards the whole Options.
      if (!number(o.fps)) return std::nullopt;
    } else if (a == "--seed") {
      if (!number(o.seed)) return std::nullopt;
    }
  }
  // This tests whether the flags were given, not their values: --level 0 conflicts with --scene as
  // well.
  if (o.scene && o.level) {
    error = "--scene and --level are exclusive";
    return std::nullopt;
  }
  if (o.frames && o.seconds) {
    error = "--frames and --seconds are exclusive";
    return std::nullopt;
  }
  // ProofSearch plays its moves through an input source of its own; a replay or the built-in
  // player would be a second one driving the same hero.
  if (o.proveFile && (!o.headless || o.inputFile || o.bot)) {
    error = "--prove needs --headless and no --input or --bot";
    return std::nullopt;
  }
  // Stated as the negation of the valid range, so a value that compares false with everything
  // would be refused as well.
  if (!(o.fps > 0 && o.fps <= kMaxFps)) {
    // The cast makes the message say 1000 rather than 1000.000000.
    error = "--fps must be above 0 and at most " + std::to_string(static_cast<int>(kMaxFps));
    return std::nullopt;
  }
  if (o.frames && *o.frames < 1) {
    error = "--frames must be at least 1";
    return std::nullopt;
  }
  if (o.level && *o.level < 0) {
    error = "--level must be a build index: 0 or more";
    return std::nullopt;
  }
  // Zero seconds is accepted, whereas --frames starts at 1.
  if (o.seconds && !(*o.seconds >= 0 && *o.seconds <= kMaxSeconds)) {
    error = "--seconds must be from 0 to " + std::to_string(static_cast<long>(kMaxSeconds));
    return std::nullopt;
  }
  // --help and --version get no shortcut: main() looks at them only after every check has passed,
  // so "--help --fps 0" reports the frame rate error.
  return o;
}

}  // namespace velbrin_app
