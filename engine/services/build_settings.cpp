/*
 * Reads the build's settings from a JSON file field by field, and hands out the engine's copy or a
 * shared default one.
 */
#include "engine/services/build_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
const BuildSettings& buildSettings(const Engine& engine) {
  static const BuildSettings defaults;
  const BuildSettings* s = engine.get<BuildSettings>();
  return s ? *s : defaults;
}

BuildSettings BuildSettings::load(const std::string& path) {
  BuildSettings s;
  std::optional<std::string> text = readWholeFile(path);
  if (!text) {
    logError("build settings: cannot open " + path);
    return s;
  }
  // With exceptions off, a parse failure gives a discarded value, which the is_object() test
  // rejects too.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    logError("build settings: " + path + " is not a JSON object");
    return s;
  }
  // An absent key keeps the default silently, while one that is not a string is logged. Either way
  // the remaining fields are still read.
  auto read = [&](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string()) {
      logError("build settings: " + path + ": \"" + key + "\" is not a text");
      return;
    }
    out = it->get<std::string>();
  };
  read("leaderboardId", s.leaderboardId);
  read("adsGameId", s.adsGameId);
  read("adsPlacement", s.adsPlacement);
  read("probeUrl", s.probeUrl);
  read("storePage", s.storePage);
  read("privacyPage", s.privacyPage);
  read("remoteConfigUrl", s.remoteConfigUrl);
  read("version", s.version);
  return s;
}

}  // namespace engine
