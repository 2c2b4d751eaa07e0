#include <gtest/gtest.h>

#include "tests/game/run_report.hpp"

// The levels of maps 2 to 4 that keep their earlier corridor layouts, played headless by the
// built-in player, until their redesign brings proof runs (tests/proofs) in their place.
namespace {

nlohmann::json run(int buildIndex) {
  return Velbrin::testing::runVelbrin("--bot --seconds 150 --level " + std::to_string(buildIndex), "levels");
}

TEST(AllLevels, EarlierLayoutsLoadWithoutErrorsAndCanBeFinished) {
  for (int index = 19; index <= 48; ++index) {
    auto r = run(index);
    ASSERT_TRUE(r.is_object()) << "level " << index;
    EXPECT_EQ(r["errors"], 0) << r["scene"];
    EXPECT_EQ(r["outcome"], "won") << r["scene"];
    EXPECT_EQ(r["level_reached"], index + 1) << r["scene"];
  }
}

}  // namespace
