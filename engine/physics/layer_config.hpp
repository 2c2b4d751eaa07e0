#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"

namespace engine {

// Which layers collide with which: symmetric, everything colliding unless said otherwise.
class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(0xffffffffu); }
  bool collides(int a, int b) const {
    return a >= 0 && a < Layers::kMax && b >= 0 && b < Layers::kMax && (rows_[a] >> b & 1u);
  }
  void set(int a, int b, bool collide);

 private:
  std::array<uint32_t, Layers::kMax> rows_;
};

struct LayerConfig {
  std::vector<std::string> names;  // index = layer; empty names are unused slots
  CollisionMatrix matrix;
};

// Reads a layer file:
//   {"layers": ["Default", "", "", "", "", "UI", "", "", "Player", ...],
//    "ignore": [["UI", "*"], ["Enemy", "Bird"]]}
// Each "ignore" pair stops two layers colliding; "*" stands for every layer. Nothing on any
// error, with a log line naming the file and what was wrong.
std::optional<LayerConfig> readLayerConfig(const std::string& path);

}  // namespace engine
