#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable random numbers. Whole-number ranges exclude the upper bound; real ranges include both.
class Random {
 public:
  static void seed(uint64_t s);
  static int range(int lo, int hi);        // lo <= n < hi; lo when hi <= lo
  static float range(float lo, float hi);  // lo <= x <= hi
  static float value();                    // 0 <= x <= 1
  static std::mt19937_64& generator();
};

}  // namespace engine
