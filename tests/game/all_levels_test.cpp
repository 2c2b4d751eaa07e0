#include <gtest/gtest.h>

#include "tests/game/run_report.hpp"

// Every level of the build list, played headless by the built-in player.
namespace {

nlohmann::json run(int buildIndex) {
  return Velbrin::testing::runVelbrin("--bot --seconds 150 --level " + std::to_string(buildIndex), "levels");
}

TEST(AllLevels, EachLoadsWithoutErrorsAndCanBeFinished) {
  for (int index = 9; index <= 48; ++index) {
    auto r = run(index);
    ASSERT_TRUE(r.is_object()) << "level " << index;
    EXPECT_EQ(r["errors"], 0) << r["scene"];
    EXPECT_EQ(r["outcome"], "won") << r["scene"];
    EXPECT_EQ(r["level_reached"], index + 1) << r["scene"];
  }
}

}  // namespace
