#pragma once
#include <string>

namespace engine {

class Engine;

// The settings of the build (content/config/build.json): identifiers and addresses of outside
// services. None of them is a secret.
struct BuildSettings {
  std::string leaderboardId;       // 18-character Play Games leaderboard identifier
  std::string adsGameId;           // advertising game identifier
  std::string adsPlacement;        // the rewarded-video placement
  std::string probeUrl;            // fetched by the connectivity probe (plain http)
  std::string storePage;
  std::string privacyPage;
  std::string remoteConfigUrl;     // a JSON object of string settings; empty: none
  std::string version;

  // Reads the file; a missing or malformed file (or field) is logged and leaves the defaults.
  static BuildSettings load(const std::string& path);
};

// The engine's build settings (the app adds them); the defaults when it has none.
const BuildSettings& buildSettings(const Engine& engine);

}  // namespace engine
