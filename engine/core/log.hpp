#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log. Game texts are written exactly as given; tests read them back from the capture.
enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

void log(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

class Log {
 public:
  // Lines since the last clear (kept for tests and the run report).
  static const std::vector<LogLine>& lines();
  static void clear();
  static int errorCount();
  static bool contains(std::string_view text);  // some line equals text
  static int count(std::string_view text);      // lines equal to text
  // Echo to stderr (on by default; tests and headless runs may silence it).
  static void setEcho(bool on);
  // Lines kept in memory at most; the oldest are dropped beyond it.
  static void setCapacity(size_t lines);
};

}  // namespace engine
