#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named object layers (up to 32). Scene files name layers; physics masks and the collision matrix
// are bit sets over the indices. The table is content (content/config/layers.json) loaded at start.
class Layers {
 public:
  static constexpr int kMax = 32;
  static void set(std::vector<std::string> names);  // index = position; empty names are unused slots
  static int index(std::string_view name);          // -1 when unknown
  static const std::string& name(int index);        // empty when unused
  static uint32_t mask(std::initializer_list<std::string_view> names);  // unknown names are skipped
  static uint32_t bit(int index) { return index >= 0 && index < kMax ? 1u << index : 0u; }
};

}  // namespace engine
