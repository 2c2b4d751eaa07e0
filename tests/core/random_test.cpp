/*
 * Checks the bounds of both Random::range forms, integer and float, and that a seed repeats its
 * sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(Random, WholeNumbersExcludeTheUpperBoundAndASeedRepeatsTheSequence) {
  Random::seed(42);
  std::set<int> seen;
  // 2000 draws over five values make a missing one practically impossible, and the fixed seed
  // gives the same draws each run.
  for (int n = 0; n < 2000; ++n) seen.insert(Random::range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::range(7, 7), 7) << "an empty range gives its lower bound";
  Random::seed(9);
  std::vector<float> first;
  for (int n = 0; n < 5; ++n) first.push_back(Random::range(0.0f, 1.0f));
  Random::seed(9);
  for (float v : first) EXPECT_EQ(Random::range(0.0f, 1.0f), v);
}

TEST(Random, RealsStayWithinBothBounds) {
  Random::seed(3);
  // They start beyond the opposite ends, so the first draw replaces both.
  float lo = 10, hi = -10;
  for (int n = 0; n < 5000; ++n) {
    float v = Random::range(-1.0f, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, -1.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace engine
