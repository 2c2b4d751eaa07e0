/*
 * Keeps the symmetric table of colliding layers and reads it, with the layer names, from a JSON
 * file. Names are read first because the ignore pairs are looked up among them. The first error is
 * logged and ends the read with no result, so a half-filled config is not returned. Ignore pairs
 * only switch collisions off, starting from a matrix where everything collides.
 */
#include "engine/physics/layer_config.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {

// Both rows are written so that the order of the layers does not matter: set(3, 8, false) clears
// bit 8 in row 3 and bit 3 in row 8. Indices out of range are ignored.
void CollisionMatrix::set(int a, int b, bool collide) {
  if (a < 0 || a >= Layers::kMax || b < 0 || b >= Layers::kMax) return;
  if (collide) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

std::optional<LayerConfig> readLayerConfig(const std::string& path) {
  auto fail = [&](const std::string& what) {
    logError("layers '" + path + "': " + what);
    return std::nullopt;
  };
  std::optional<std::string> text = readWholeFile(path);
  if (!text) return fail("cannot be read");
  // The last argument turns exceptions off; bad text gives a discarded value instead.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded()) return fail("not valid JSON");
  if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array())
    return fail("expected {\"layers\": [names...]}");

  LayerConfig config;
  const auto& names = j["layers"];
  if (names.size() > Layers::kMax) return fail("more than " + std::to_string(Layers::kMax) + " layers");
  for (size_t i = 0; i < names.size(); ++i) {
    if (!names[i].is_string())
      return fail("layer " + std::to_string(i) + " is not a name: " + names[i].dump());
    config.names.push_back(names[i].get<std::string>());
  }
  auto indexOf = [&](const std::string& name) {
    // Empty names are unused slots and never match; of two equal names the lower index wins.
    for (size_t i = 0; i < config.names.size(); ++i)
      if (!name.empty() && config.names[i] == name) return static_cast<int>(i);
    return -1;
  };

  if (j.contains("ignore")) {
    const auto& ignore = j["ignore"];
    if (!ignore.is_array()) return fail("\"ignore\" is not a list of pairs");
    for (const auto& pair : ignore) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        return fail("ignore entry " + pair.dump() + " is not a pair of layer names");
      std::vector<int> sides[2];
      for (int s = 0; s < 2; ++s) {
        const std::string name = pair[s].get<std::string>();
        if (name == "*") {
          // Covers all slots, the unnamed ones and those past the end of the list included.
          for (int i = 0; i < Layers::kMax; ++i) sides[s].push_back(i);
        } else if (int i = indexOf(name); i >= 0) {
          sides[s].push_back(i);
        } else {
          return fail("ignore entry " + pair.dump() + " names unknown layer \"" + name + "\"");
        }
      }
      for (int a : sides[0])
        for (int b : sides[1]) config.matrix.set(a, b, false);
    }
  }
  return config;
}

}  // namespace engine
