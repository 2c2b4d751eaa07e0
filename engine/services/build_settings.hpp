#pragma once
#include <string>

namespace engine {

// The settings of the build (content/config/build.json): identifiers and addresses of outside
// services. None of them is a secret.
struct BuildSettings {
  std::string leaderboardId;       // 18-character Play Games leaderboard identifier
  std::string adsGameId;           // advertising game identifier
  std::string adsPlacement = "Rewarded_Android";
  std::string probeUrl;            // fetched by the connectivity probe (plain http)
  std::string storePage;
  std::string privacyPage;
  std::string remoteConfigUrl;     // a JSON object of string settings; empty: none
  std::string version;

  // Reads the file; a missing or malformed file (or field) is logged and leaves the defaults.
  static bool load(const std::string& path);
  static const BuildSettings& current();
  static void set(BuildSettings settings);
};

}  // namespace engine
