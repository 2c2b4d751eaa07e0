#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
struct LogState {
  std::vector<LogLine> lines;
  int errors = 0;
  bool echo = true;
  size_t capacity = 100000;
};
LogState& state() {
  static LogState s;
  return s;
}
void write(LogLevel level, std::string_view text) {
  auto& s = state();
  if (level == LogLevel::Error) ++s.errors;
  if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + s.capacity / 2);
  s.lines.push_back({level, std::string(text)});
  if (s.echo) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
}
}  // namespace

void log(std::string_view text) { write(LogLevel::Info, text); }
void logWarning(std::string_view text) { write(LogLevel::Warning, text); }
void logError(std::string_view text) { write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::lines() { return state().lines; }
void Log::clear() {
  state().lines.clear();
  state().errors = 0;
}
int Log::errorCount() { return state().errors; }
bool Log::contains(std::string_view text) { return count(text) > 0; }
int Log::count(std::string_view text) {
  const auto& l = state().lines;
  return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const LogLine& x) { return x.text == text; }));
}
void Log::setEcho(bool on) { state().echo = on; }
void Log::setCapacity(size_t lines) { state().capacity = std::max<size_t>(lines, 2); }

}  // namespace engine
