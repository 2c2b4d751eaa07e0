/*
 * Reads, limits and writes the window's size and full-screen flag as one line of JSON. Loading is
 * all or nothing: one bad field drops the others too.
 */
#include "engine/platform/window_placement.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {

std::optional<WindowPlacement> WindowPlacement::load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  // Exceptions are off: broken text gives a discarded value, which is no object, so side() returns
  // none and the warning below follows.
  const nlohmann::json j = nlohmann::json::parse(readWholeFile(path).value_or(""), nullptr, false);
  auto side = [&](const char* key, int lo) -> std::optional<int> {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
    // Read wide, so a number too large for int fails the range check instead of being cut down
    // into it.
    const auto v = j[key].get<long long>();
    if (v < lo || v > kMaxSide) return std::nullopt;
    return static_cast<int>(v);
  };
  const auto w = side("width", kMinWidth), h = side("height", kMinHeight);
  if (!w || !h || !j.contains("fullscreen") || !j["fullscreen"].is_boolean()) {
    logWarning("window settings " + path + " are malformed (width, height, fullscreen expected); the default window is used");
    return std::nullopt;
  }
  return WindowPlacement{*w, *h, j["fullscreen"].get<bool>()};
}

WindowPlacement WindowPlacement::within(int displayWidth, int displayHeight) const {
  WindowPlacement p = *this;
  // The minimum is applied last and wins: on a display 300 wide, 1280 becomes 300, then 320.
  p.width = std::max(kMinWidth, std::min(width, displayWidth));
  p.height = std::max(kMinHeight, std::min(height, displayHeight));
  return p;
}

bool WindowPlacement::save(const std::string& path) const {
  const std::string text =
      nlohmann::json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump() + "\n";
  std::string error;
  if (writeFileAtomically(path, text, error)) return true;
  logWarning("window settings " + path + " cannot be written: " + error);
  return false;
}

}  // namespace engine
