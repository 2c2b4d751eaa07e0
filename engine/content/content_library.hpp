#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {

// Where the game's data lives and how the engine finds it: the build list (build.json), scenes
// (scenes/<name>.json, or another source a game module adds, such as level layouts), templates
// (prefabs/<name>.json) and resources (resources/<name>.json).
class ContentLibrary {
 public:
  // Builds a scene by name; returns false when it has no such scene.
  using SceneSource = std::function<bool(Engine&, const SceneInfo&)>;

  // Reads the build list and sets the engine's scene and asset loaders. False (with a log line)
  // when the build list is missing or malformed.
  static bool install(Engine& engine, const std::string& contentDir);
  static const std::string& dir();
  static std::string path(const std::string& relative);
  // Sources tried in order after scenes/<name>.json.
  static void addSceneSource(SceneSource source);
  // Runs before every scene is built, inside the same creation batch (e.g. to bring up the
  // persistent managers when a run starts past the first scene).
  static void setScenePrelude(std::function<void(Engine&, const SceneInfo&)> prelude);
  static void clearSceneSources();
  static std::vector<std::string> readBuildList(const std::string& file);
};

}  // namespace engine
