#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the game asks of the device: where player data lives, the system language, the local
// clock, the app's version, opening a web page and quitting.
class Device {
 public:
  // The player data folder: the one set (an app's --data-dir), else the XDG one of the app's name
  // (data_folders.hpp); empty when there is none. The name is the executable's unless set.
  static std::string dataDirectory();
  static void setDataDirectory(std::string dir);
  static void setAppName(std::string name);
  // The language of the system as an English name ("Indonesian", "English", ...), from the
  // locale variables; a setting can replace it.
  static std::string systemLanguage();
  static void setSystemLanguage(std::string language);
  // 100-nanosecond ticks since 0001-01-01 on the local clock.
  static uint64_t localClockTicks();
  // The same count in universal time: the same moment on every device, whatever its time zone.
  static uint64_t utcClockTicks();
  static void setClockOverride(uint64_t ticks);  // tests pin both clocks; 0 follows the real one
  static const std::string& appVersion();
  static void setAppVersion(std::string version);
  // Hands the address to the desktop's opener; only http(s) addresses are opened.
  static bool openUrl(const std::string& url);
  static const std::string& lastOpenedUrl();
  static void quit();
  static bool quitRequested();
};

}  // namespace engine
