#include "engine/platform/window_placement.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine {

std::optional<WindowPlacement> WindowPlacement::load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::ifstream in(path);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  auto side = [&](const char* key, int lo) -> std::optional<int> {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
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

bool WindowPlacement::save(const std::string& path) const {
  // Written aside first, so a failed write never leaves half a file behind.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << nlohmann::json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump() << "\n";
    if (!out) {
      logWarning("window settings " + path + " cannot be written");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) logWarning("window settings " + path + " cannot be written: " + ec.message());
  return !ec;
}

}  // namespace engine
