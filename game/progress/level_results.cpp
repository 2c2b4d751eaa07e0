/*
 * Turns a finished run into stars and merges it with the level's stored record value by value, so
 * the best time and the most coins may come from different runs. The old record is read before
 * anything is written, because the answer of store is the gain over it.
 */
#include "game/progress/level_results.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/store/settings_store.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using P = PlayerPrefs_TAG;

namespace {
std::string key(const char* prefix, int buildIndex) { return prefix + std::to_string(buildIndex); }
}  // namespace

// The base star stands for the win, so this is meant for won runs only. A level without placed
// coins gives the coin star too, as 0 >= 0.
int LevelResults::starsFor(const Run& run) {
  return 1 + (run.coinsTaken >= run.coinsTotal ? 1 : 0) + (run.hit ? 0 : 1);
}

LevelResults::Record LevelResults::record(const engine::SettingsStore& store, int buildIndex) {
  // Stored values out of range are pulled back on reading: 7 stars read as 3, and a negative time
  // as 0, which counts as never won.
  Record r;
  r.stars = std::clamp(store.getInt(key(P::TAG_LEVEL_STARS_, buildIndex)), 0, 3);
  r.bestSeconds = std::max(0.0f, store.getFloat(key(P::TAG_LEVEL_BEST_TIME_, buildIndex)));
  r.coins = std::max(0, store.getInt(key(P::TAG_LEVEL_COINS_, buildIndex)));
  r.coinsTotal = std::max(0, store.getInt(key(P::TAG_LEVEL_COINS_TOTAL_, buildIndex)));
  return r;
}

int LevelResults::store(engine::SettingsStore& store, const Run& run) {
  const Record before = record(store, run.buildIndex);
  const int stars = starsFor(run);
  engine::SettingsStore::Transaction group(store);
  if (stars > before.stars) store.setInt(key(P::TAG_LEVEL_STARS_, run.buildIndex), stars);
  // A stored time of 0 means no win yet, so the first run's time is taken whatever it is.
  if (before.bestSeconds <= 0 || run.seconds < before.bestSeconds)
    store.setFloat(key(P::TAG_LEVEL_BEST_TIME_, run.buildIndex), run.seconds);
  // A changed total also forces a write, and the old best is then cut to the new total: 12 of 15
  // stored and a run of 8 of 10 give max 12, kept as 10 of 10.
  if (run.coinsTaken > before.coins || run.coinsTotal != before.coinsTotal) {
    store.setInt(key(P::TAG_LEVEL_COINS_, run.buildIndex),
                 std::min(run.coinsTotal, std::max(run.coinsTaken, before.coins)));
    store.setInt(key(P::TAG_LEVEL_COINS_TOTAL_, run.buildIndex), run.coinsTotal);
  }
  return std::max(0, stars - before.stars);
}

std::string LevelResults::starText(int stars) {
  std::string s;
  for (int k = 0; k < 3; ++k) s += k < stars ? "\u2605" : "\u2606";
  return s;
}

std::string LevelResults::timeText(float seconds) {
  // Rounding up before the split lets the seconds carry into the minute: 59.2 becomes 60 and shows
  // "1:00", not "0:60".
  const int total = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", total / 60, total % 60);
  return text;
}

}  // namespace Velbrin
