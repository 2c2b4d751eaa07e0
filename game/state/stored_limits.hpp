#pragma once
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace Velbrin {

// The ranges the game itself can produce for the numbers it keeps in the store and the cloud
// record. A value from outside beyond them (an edited store, a foreign record) is brought back
// into range with a log line, so the sums the game makes with it cannot overflow.
struct StoredLimits {
  static constexpr int kUpgradeMax = 100;        // health, sword and shuriken additions: 5 steps of 20
  static constexpr float kSpeedUpgradeMax = 2;   // 5 steps of 0.4
  static constexpr int kCountMax = 1'000'000'000;  // gold, diamonds and score
  // The first level's build index, up to the developer shortcut's "every level open".
  static constexpr int kLevelReachedMin = 9, kLevelReachedMax = 100;

  static int upgrade(std::string_view key, int value);
  static float speedUpgrade(std::string_view key, float value);
  static int count(std::string_view key, int value);
  static int levelReached(std::string_view key, int value);

  // A key of the store read within [lo, hi] (absent: `fallback`). A value beyond them is logged
  // once and the nearest one stored back, so later reads neither take it nor complain again.
  static int storedInt(engine::SettingsStore& store, std::string_view key, int fallback, int lo, int hi);
  static float storedFloat(engine::SettingsStore& store, std::string_view key, float fallback, float lo, float hi);
};

}  // namespace Velbrin
