#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

template <class V>
struct MotionKey {
  float time = 0;  // seconds from the start
  V value{};
};

// Keyframed movement of one object for the simple animation player, linear between keys and held
// before the first and after the last. Position keys are offsets from the object's rest position,
// scale keys multiply its rest scale, alpha keys set its sprite's alpha. An empty track leaves
// that property alone.
struct Motion {
  std::string name;
  float duration = 0;  // seconds of one pass, > 0
  bool loop = false;
  std::vector<MotionKey<Vec2>> position;
  std::vector<MotionKey<Vec2>> scale;
  std::vector<MotionKey<float>> alpha;

  template <class V>
  static V sample(const std::vector<MotionKey<V>>& keys, float time);
};

template <class V>
V Motion::sample(const std::vector<MotionKey<V>>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time < keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      return lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
    }
  return keys.back().value;
}

}  // namespace engine
