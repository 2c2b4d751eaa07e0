/*
 * Answers the program's questions about its surroundings: data folder, language, clock, version,
 * web links and the wish to quit. The setters write one process-wide state without a lock, and the
 * getters prefer what was set there, turning to the environment or the system clock otherwise.
 * Quitting only raises a flag that quitRequested reports.
 */
#include "engine/device/device.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ctime>

#include "engine/core/log.hpp"
#include "engine/device/data_folders.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <spawn.h>
#include <sys/wait.h>
// POSIX leaves this declaration to the program; openUrl passes it on so the opener inherits the
// environment.
extern char** environ;
#endif

namespace engine {
namespace {
struct DeviceState {
  std::string dataDir;
  std::string appName;
  std::string language;
  std::string version = "1.0";
  std::string lastUrl;
  // 0 means no override, and setting 0 returns both clocks to system time.
  uint64_t clockOverride = 0;
  bool quit = false;
};
DeviceState& state() {
  static DeviceState s;
  return s;
}

std::string languageFromLocale() {
  // LC_ALL comes first because it overrides the others in POSIX locales; a variable set to nothing
  // is passed over.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string code(v);
    // "in" is the older language code for Indonesian.
    if (code.rfind("id", 0) == 0 || code.rfind("in_", 0) == 0) return "Indonesian";
    if (code.rfind("en", 0) == 0 || code == "C" || code.rfind("C.", 0) == 0 || code == "POSIX") return "English";
    // Other languages are returned as their bare code: "de_DE.UTF-8" gives "de".
    return code.substr(0, code.find_first_of("_.@"));
  }
  return "English";
}
}  // namespace

std::string Device::dataDirectory() {
  // A folder set explicitly wins over the app name; setting an empty one brings back the derived
  // folder.
  if (!state().dataDir.empty()) return state().dataDir;
  if (state().appName.empty()) {
    // Programs that name no app (the test suites) keep their data under their own name.
    const std::string exe = std::filesystem::path(executablePath()).filename().string();
    // The fallback name is stored, so it is worked out once; a later setAppName still replaces it.
    state().appName = exe.empty() ? "engine" : exe;
  }
  return playerDataFolder(state().appName);
}
void Device::setDataDirectory(std::string dir) { state().dataDir = std::move(dir); }
void Device::setAppName(std::string name) { state().appName = std::move(name); }

std::string Device::systemLanguage() {
  return state().language.empty() ? languageFromLocale() : state().language;
}
void Device::setSystemLanguage(std::string language) { state().language = std::move(language); }

uint64_t Device::localClockTicks() {
  // Both clocks return the override unchanged, so local and UTC time agree while it is set.
  if (state().clockOverride) return state().clockOverride;
  using namespace std::chrono;
  std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // Seconds from 0001-01-01 to 1970-01-01, then the local wall time since then.
  constexpr uint64_t kEpochOffsetSeconds = 62135596800ull;
  // tm_gmtoff is seconds east of UTC, daylight saving included: UTC+7 adds 25200.
  int64_t localSeconds = static_cast<int64_t>(now) + local.tm_gmtoff;
  auto sub = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() % 1000000000;
  // A tick is 100 ns, 10,000,000 to the second, so a fraction of 500,000,000 ns adds 5,000,000
  // ticks.
  return (kEpochOffsetSeconds + static_cast<uint64_t>(localSeconds)) * 10000000ull + static_cast<uint64_t>(sub / 100);
}
uint64_t Device::utcClockTicks() {
  if (state().clockOverride) return state().clockOverride;
  using namespace std::chrono;
  constexpr uint64_t kEpochOffsetTicks = 62135596800ull * 10000000ull;
  return kEpochOffsetTicks + static_cast<uint64_t>(duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100);
}
void Device::setClockOverride(uint64_t ticks) { state().clockOverride = ticks; }

const std::string& Device::appVersion() { return state().version; }
void Device::setAppVersion(std::string version) { state().version = std::move(version); }

bool Device::openUrl(const std::string& url) {
  // Matches the scheme at the very start and in lower case only. A refused address leaves
  // lastOpenedUrl as it was.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    logError("not opened, not a web address: " + url);
    return false;
  }
  // Recorded before the launch, so it does not depend on an opener being present.
  state().lastUrl = url;
#if defined(__EMSCRIPTEN__)
  // In the browser the page opens it in a new tab, away from the game.
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
#elif defined(__unix__) || defined(__APPLE__)
  // The address goes to the opener as one argument; no shell sees it.
  const char* opener = std::getenv("VELBRIN_URL_OPENER");
  // Copied into a string because argv needs writable characters, which the environment's own text
  // should not supply.
  std::string program = opener && *opener ? opener : "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // Searches PATH and returns an error number, 0 on success. The call does not wait for the
  // opener, so true means it was started, not that a page appeared.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    logError("could not start " + program + " to open " + url);
    return false;
  }
  return true;
#else
  return false;
#endif
}
const std::string& Device::lastOpenedUrl() { return state().lastUrl; }

void Device::quit() { state().quit = true; }
bool Device::quitRequested() { return state().quit; }

}  // namespace engine
