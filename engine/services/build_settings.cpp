/*
 * Fills one process-wide settings object from a JSON file of text fields. load() builds a fresh
 * object and swaps it in at the end; current() hands out a reference to the shared one, so a later
 * load() or set() changes what earlier callers see through it.
 */
#include "engine/services/build_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
BuildSettings g_settings;
}

const BuildSettings& BuildSettings::current() { return g_settings; }
void BuildSettings::set(BuildSettings settings) { g_settings = std::move(settings); }

bool BuildSettings::load(const std::string& path) {
  std::optional<std::string> text = readWholeFile(path);
  if (!text) {
    logError("build settings: cannot open " + path);
    return false;
  }
  // With exceptions off, a syntax error gives a discarded value, which is no object either, so the
  // next test covers both cases.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    logError("build settings: " + path + " is not a JSON object");
    return false;
  }
  BuildSettings s;
  bool ok = true;
  auto read = [&](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string()) {
      logError("build settings: " + path + ": \"" + key + "\" is not a text");
      ok = false;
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
  // Reached even when a field had the wrong type: the good fields take effect and false reports
  // the rest. An unreadable file returns earlier and leaves the previous settings in place.
  g_settings = std::move(s);
  return ok;
}

}  // namespace engine
