#include <gtest/gtest.h>

#include <set>

#include "tests/game/run_report.hpp"

// The levels of maps 2 to 4 that keep their earlier corridor layouts, played headless by the
// built-in player, until their redesign brings proof runs (tests/proofs) in their place.
namespace {

// Levels redesigned since: their proof runs (tests/proofs) show they can be won.
const std::set<int> kRedesigned{19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34,
                                35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};

nlohmann::json run(int buildIndex) {
  return Velbrin::testing::runVelbrin("--bot --seconds 150 --level " + std::to_string(buildIndex), "levels");
}

TEST(AllLevels, EarlierLayoutsLoadWithoutErrorsAndCanBeFinished) {
  for (int index = 19; index <= 48; ++index) {
    if (kRedesigned.count(index)) continue;
    auto r = run(index);
    ASSERT_TRUE(r.is_object()) << "level " << index;
    EXPECT_EQ(r["errors"], 0) << r["scene"];
    EXPECT_EQ(r["outcome"], "won") << r["scene"];
    EXPECT_EQ(r["level_reached"], index + 1) << r["scene"];
  }
}

}  // namespace
