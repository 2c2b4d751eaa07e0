#include "app/options.hpp"

#include <charconv>

namespace velbrin_app {
namespace {
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      out = static_cast<T>(std::stod(s, &used));
      return used == s.size();
    } catch (...) {
      return false;
    }
  } else {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
  }
}
}  // namespace

const char* usage() {
  return "usage: velbrin [--headless] [--scene NAME | --level N] [--frames N | --seconds S] [--fps F]\n"
         "               [--bot] [--input FILE] [--record FILE] [--seed N] [--data-dir DIR]\n"
         "               [--difficulty easy|normal|hard] [--screenshot FILE] [--content DIR] [--report]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    auto number = [&](auto& out) {
      if (!value(v)) return false;
      if (!parseNumber(v, out)) {
        error = a + ": not a number: " + v;
        return false;
      }
      return true;
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--bot") o.bot = true;
    else if (a == "--report") o.report = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--scene") { if (!value(v)) return std::nullopt; o.scene = v; }
    else if (a == "--input") { if (!value(v)) return std::nullopt; o.inputFile = v; }
    else if (a == "--record") { if (!value(v)) return std::nullopt; o.recordFile = v; }
    else if (a == "--data-dir") { if (!value(v)) return std::nullopt; o.dataDir = v; }
    else if (a == "--screenshot") { if (!value(v)) return std::nullopt; o.screenshot = v; }
    else if (a == "--content") { if (!value(v)) return std::nullopt; o.contentDir = v; }
    else if (a == "--difficulty") {
      if (!value(v)) return std::nullopt;
      if (v == "easy") o.difficulty = 0;
      else if (v == "normal") o.difficulty = 1;
      else if (v == "hard") o.difficulty = 2;
      else {
        error = "--difficulty: expected easy, normal or hard, found " + v;
        return std::nullopt;
      }
    }
    else if (a == "--level") { int n; if (!number(n)) return std::nullopt; o.level = n; }
    else if (a == "--frames") { int64_t n; if (!number(n)) return std::nullopt; o.frames = n; }
    else if (a == "--seconds") { double s; if (!number(s)) return std::nullopt; o.seconds = s; }
    else if (a == "--fps") { if (!number(o.fps)) return std::nullopt; }
    else if (a == "--seed") { if (!number(o.seed)) return std::nullopt; }
    else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  if (o.scene && o.level) {
    error = "--scene and --level are exclusive";
    return std::nullopt;
  }
  if (o.frames && o.seconds) {
    error = "--frames and --seconds are exclusive";
    return std::nullopt;
  }
  if (o.fps <= 0) {
    error = "--fps must be above 0";
    return std::nullopt;
  }
  return o;
}

}  // namespace velbrin_app
