#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log. Game texts are written exactly as given; tests read them back from the capture.
// A line longer than 2000 bytes is cut (its length said). A warning or error repeated word for
// word is counted (errorCount() counts every one) but written again only at its 10th, 100th, ...
// time, with the count.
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
  // Echo to stderr of lines at `least` or above (warnings and errors by default; --verbose
  // lowers it to Info). Off silences stderr entirely (tests, benchmarks).
  static void setEcho(bool on);
  static void setEchoLevel(LogLevel least);
  // Lines kept in memory at most; the oldest are dropped beyond it.
  static void setCapacity(size_t lines);
  // Every line, with its time, also goes to the file at `path`. When the file would pass
  // `maxBytes` it is renamed to `path + ".1"` (replacing the older one) and a new file begun,
  // so the log never takes more than twice `maxBytes`. False (logged) when it cannot be opened.
  static bool openFile(const std::string& path, size_t maxBytes = kDefaultFileBytes);
  static void closeFile();
  static constexpr size_t kDefaultFileBytes = 1 << 20;
};

}  // namespace engine
