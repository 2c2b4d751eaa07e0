/*
 * Keeps layer names in one shared vector, where a name's position is both its index and its bit in
 * a mask.
 */
#include "engine/core/layers.hpp"

namespace engine {
namespace {
std::vector<std::string>& table() {
  // Only the engine's own layer until the game's table (content/config/layers.json) is set.
  static std::vector<std::string> t = {"Default"};
  return t;
}
}  // namespace

void Layers::set(std::vector<std::string> names) {
  // A mask has 32 bits, so names beyond that could have no bit.
  if (names.size() > kMax) names.resize(kMax);
  table() = std::move(names);
}

int Layers::index(std::string_view name) {
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i)
    if (!t[i].empty() && t[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& Layers::name(int index) {
  static const std::string none;
  const auto& t = table();
  return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}

uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  // An unknown name gives -1, which bit turns into 0 and so leaves the mask unchanged.
  for (auto n : names) m |= bit(index(n));
  return m;
}

}  // namespace engine
