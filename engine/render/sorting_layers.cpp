/*
 * Keeps an ordered list of layer names and turns a name into its position in that list. The
 * constructor and a successful load both go through set, so a "Default" entry exists before index
 * can be asked.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {

SortingLayers::SortingLayers() { set({"Default"}); }

void SortingLayers::set(std::vector<std::string> names) {
  // A list without "Default" gets it at the back: {"Sky", "Props"} becomes Default 0, Sky 1, Props
  // 2.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  names_ = std::move(names);
  defaultIndex_ = static_cast<int>(std::find(names_.begin(), names_.end(), "Default") - names_.begin());
}

int SortingLayers::index(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return defaultIndex_;
}

bool SortingLayers::load(const std::string& path) {
  std::optional<std::string> text = readWholeFile(path);
  if (!text) {
    logError(path + ": cannot be read; every sprite draws on the \"Default\" sorting layer");
    return false;
  }
  // With exceptions off, malformed text yields a discarded value, which is no object and so fails
  // the check below.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  std::vector<std::string> names;
  bool ok = doc.is_object() && doc.contains("layers") && doc["layers"].is_array();
  if (ok)
    for (const auto& n : doc["layers"]) {
      if (!n.is_string())
        ok = false;
      else
        names.push_back(n.get<std::string>());
    }
  if (!ok) {
    logError(path + ": expected {\"layers\": [\"name\", ...]} listing the sorting layers back to front");
    return false;
  }
  set(std::move(names));
  return true;
}

}  // namespace engine
