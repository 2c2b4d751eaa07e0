#include "engine/core/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <unordered_map>

namespace engine {
namespace {
constexpr size_t kMaxLineBytes = 2000;
constexpr size_t kMaxRepeatTexts = 4096;

struct LogFile {
  std::FILE* file = nullptr;
  std::string path;
  size_t maxBytes = Log::kDefaultFileBytes;
  size_t bytes = 0;
};

struct LogState {
  std::vector<LogLine> lines;
  std::unordered_map<std::string, int64_t> repeats;  // warnings and errors seen, by text
  int errors = 0;
  bool echo = true;
  LogLevel echoLevel = LogLevel::Warning;
  size_t capacity = 100000;
  LogFile out;
  ~LogState() {
    if (out.file) std::fclose(out.file);
  }
};
LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Never through a link: one planted at the log's name would send every line anywhere.
std::FILE* openNoFollow(const std::string& path, bool append) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC), 0644);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, append ? "a" : "w");
  if (!file) ::close(fd);
  return file;
}

// Starts the file afresh, keeping the previous one as path.1.
bool rotate(LogFile& f) {
  if (f.file) std::fclose(f.file);
  std::error_code ec;
  std::filesystem::rename(f.path, f.path + ".1", ec);
  f.file = openNoFollow(f.path, false);
  f.bytes = 0;
  return f.file != nullptr;
}

void writeToFile(LogFile& f, LogLevel level, std::string_view text) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  const size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  // The 5 covers the dot, three millisecond digits and a space, the last 1 the newline. The error
  // "x" takes 19 + 5 + 7 + 1 + 1 = 33 bytes.
  const size_t lineBytes = n + 5 + std::string_view(prefix(level)).size() + text.size() + 1;
  // An empty file takes its first line whatever the length, since rotating would gain no room. If
  // rotation fails the handle is null, so this line misses the file and write skips the file for
  // later ones.
  if (f.bytes > 0 && f.bytes + lineBytes > f.maxBytes && !rotate(f)) return;
  const int written = std::fprintf(f.file, "%.*s.%03d %s%.*s\n", static_cast<int>(n), stamp, ms, prefix(level),
                                   static_cast<int>(text.size()), text.data());
  if (written > 0) f.bytes += static_cast<size_t>(written);
  // Flushed at once: the file is what is left to read after a crash.
  std::fflush(f.file);
}

// A value quoted in a line (a whole file, a server's answer) is cut here rather than filling the log.
std::string cut(std::string_view text) {
  if (text.size() <= kMaxLineBytes) return std::string(text);
  size_t end = kMaxLineBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole characters
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size() - end) + " more bytes)";
}

bool powerOfTen(int64_t n) {
  while (n % 10 == 0) n /= 10;
  return n == 1;
}

void write(LogLevel level, std::string_view text) {
  auto& s = state();
  if (level == LogLevel::Error) ++s.errors;
  std::string line = cut(text);
  // A fault met every frame would bury everything else: a repeated warning or error is counted,
  // and written again only at its 10th, 100th, 1000th... time.
  if (level != LogLevel::Info) {
    if (s.repeats.size() >= kMaxRepeatTexts) s.repeats.clear();
    const int64_t seen = ++s.repeats[line];
    if (seen > 1) {
      if (!powerOfTen(seen)) return;
      line += " (" + std::to_string(seen) + " times)";
    }
  }
  if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + s.capacity / 2);
  if (s.echo && level >= s.echoLevel)
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
  if (s.out.file) writeToFile(s.out, level, line);
  s.lines.push_back({level, std::move(line)});
}
}  // namespace

void log(std::string_view text) { write(LogLevel::Info, text); }
void logWarning(std::string_view text) { write(LogLevel::Warning, text); }
void logError(std::string_view text) { write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::lines() { return state().lines; }
void Log::clear() {
  state().lines.clear();
  state().repeats.clear();
  state().errors = 0;
}
int Log::errorCount() { return state().errors; }
bool Log::contains(std::string_view text) { return count(text) > 0; }
int Log::count(std::string_view text) {
  const auto& l = state().lines;
  return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const LogLine& x) { return x.text == text; }));
}
void Log::setEcho(bool on) { state().echo = on; }
void Log::setEchoLevel(LogLevel least) { state().echoLevel = least; }
void Log::setCapacity(size_t lines) { state().capacity = std::max<size_t>(lines, 2); }

bool Log::openFile(const std::string& path, size_t maxBytes) {
  closeFile();
  LogFile& f = state().out;
  f.path = path;
  f.maxBytes = std::max<size_t>(maxBytes, 1);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  f.bytes = ec ? 0 : static_cast<size_t>(size);
  // A file already at its cap is moved aside now rather than after the first line.
  if (f.bytes >= f.maxBytes) {
    if (!rotate(f)) f.file = nullptr;
  } else {
    f.file = openNoFollow(path, true);
  }
  if (!f.file) {
    logWarning("log file " + path + " cannot be opened");
    return false;
  }
  return true;
}

void Log::closeFile() {
  LogFile& f = state().out;
  if (f.file) std::fclose(f.file);
  f.file = nullptr;
}

}  // namespace engine
