#include "engine/core/random.hpp"

namespace engine {

std::mt19937_64& Random::generator() {
  static std::mt19937_64 gen(12345);
  return gen;
}
void Random::seed(uint64_t s) { generator().seed(s); }

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Built from raw draws so the sequence is the same with every standard library.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(generator()() % span));
}

float Random::range(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  double unit = static_cast<double>(generator()() >> 11) / static_cast<double>((1ull << 53) - 1);  // [0, 1]
  return static_cast<float>(lo + (hi - lo) * unit);
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace engine
