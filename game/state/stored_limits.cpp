#include "game/state/stored_limits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"

namespace Velbrin {
namespace {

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

int StoredLimits::levelReached(std::string_view key, int value) {
  return clampLogged(key, value, kLevelReachedMin, kLevelReachedMax);
}

}  // namespace Velbrin
