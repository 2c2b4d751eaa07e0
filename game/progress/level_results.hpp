#pragma once
#include <string>

namespace engine {
class SettingsStore;
}

namespace Velbrin {

// How well a level was played, kept per level in the settings store under keys of their own
// (PlayerPrefs_TAG::TAG_LEVEL_*_ followed by the build index): the best time, the most coins taken
// of the level's placed coins, and up to three stars: one for the win, one for every placed coin
// taken, one for a run without a hit. A star earned for the first time pays kGoldPerNewStar gold,
// so a player who clears map 1 well (thirty stars) can afford the shop's cheapest item.
class LevelResults {
 public:
  struct Run {
    int buildIndex = -1;
    float seconds = 0;
    int coinsTaken = 0, coinsTotal = 0;
    bool hit = false;
  };
  struct Record {
    int stars = 0;          // 0: never won
    float bestSeconds = 0;  // 0: never won
    int coins = 0, coinsTotal = 0;
  };
  static constexpr int kGoldPerNewStar = 100;

  static int starsFor(const Run& run);
  static Record record(const engine::SettingsStore& store, int buildIndex);
  // Keeps the best of the run and the stored record; answers how many stars are new.
  static int store(engine::SettingsStore& store, const Run& run);
  // "★★☆": the stars earned, filled, of three.
  static std::string starText(int stars);
  // "0:41": minutes and seconds, rounded up.
  static std::string timeText(float seconds);
};

}  // namespace Velbrin
