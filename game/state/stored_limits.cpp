/*
 * Brings numbers from the store or a cloud record back into the ranges the game can produce,
 * logging each one it changes. The plain checks only return the corrected value, while storedInt
 * and storedFloat also read the key and write the correction back. Both kinds go through
 * clampLogged.
 */
#include "game/state/stored_limits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/progress_stamp.hpp"

namespace Velbrin {
namespace {

// Needs lo <= hi, as std::clamp does, and a finite value: a NaN would pass through the clamp
// unchanged.
template <class T>
T clampLogged(std::string_view key, T value, T lo, T hi) {
  const T kept = std::clamp(value, lo, hi);
  if (kept != value)
    engine::logError("\"" + std::string(key) + "\" holds " + std::to_string(value) + ", beyond " + std::to_string(lo) +
                     " to " + std::to_string(hi) + "; using " + std::to_string(kept));
  return kept;
}

}  // namespace

int StoredLimits::upgrade(std::string_view key, int value) { return clampLogged(key, value, 0, kUpgradeMax); }

float StoredLimits::speedUpgrade(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    engine::logError("\"" + std::string(key) + "\" holds " + std::to_string(value) + ", not a number; using 0");
    return 0;
  }
  return clampLogged(key, value, 0.0f, kSpeedUpgradeMax);
}

int StoredLimits::count(std::string_view key, int value) { return clampLogged(key, value, 0, kCountMax); }

int StoredLimits::storedInt(engine::SettingsStore& store, std::string_view key, int fallback, int lo, int hi) {
  const int value = store.getInt(key, fallback);
  const int kept = clampLogged(key, value, lo, hi);
  if (kept != value) {
    // A named local, so it lasts to the end of the block and spans the write below.
    ProgressStamp::NotProgress repair;  // nothing earned: the next upload carries it anyway
    store.setInt(key, kept);
  }
  return kept;
}

float StoredLimits::storedFloat(engine::SettingsStore& store, std::string_view key, float fallback, float lo, float hi) {
  const float value = store.getFloat(key, fallback);
  // The answer for NaN or infinity, which have no nearest value in range; a finite value replaces
  // it.
  float kept = std::clamp(fallback, lo, hi);
  if (std::isfinite(value))
    kept = clampLogged(key, value, lo, hi);
  else
    engine::logError("\"" + std::string(key) + "\" holds " + std::to_string(value) + ", not a number; using " +
                     std::to_string(kept));
  // NaN compares unequal to everything, so it too is overwritten in the store.
  if (!(kept == value)) {
    ProgressStamp::NotProgress repair;
    store.setFloat(key, kept);
  }
  return kept;
}

int StoredLimits::levelReached(std::string_view key, int value) {
  return clampLogged(key, value, kLevelReachedMin, kLevelReachedMax);
}

}  // namespace Velbrin
