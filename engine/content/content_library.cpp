/*
 * Reads the build list and gives the engine two loaders, one for scenes and one for templates and
 * resources. The content folder, the prelude and the scene sources are process-wide state that the
 * loaders read when they run, so a source added after install() is still used. A scene comes from
 * its file if there is one, else from the first source that builds it; a template or resource
 * comes from its file alone.
 */
#include "engine/content/content_library.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/content/scene_file.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
std::string& contentDir() {
  static std::string d;
  return d;
}
std::function<void(Engine&, const SceneInfo&)>& prelude() {
  static std::function<void(Engine&, const SceneInfo&)> p;
  return p;
}
std::vector<ContentLibrary::SceneSource>& sources() {
  static std::vector<ContentLibrary::SceneSource> s;
  return s;
}
// The files of the templates being loaded, outermost first.
std::vector<std::string>& loading() {
  static std::vector<std::string> l;
  return l;
}
// Asset names are plain names; anything that could leave the content folder is refused.
bool safeName(const std::string& name) {
  // Two dots are refused anywhere in the name, so 'a..b' is out as well.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}
}  // namespace

const std::string& ContentLibrary::dir() { return contentDir(); }
std::string ContentLibrary::path(const std::string& relative) { return contentDir() + "/" + relative; }
void ContentLibrary::addSceneSource(SceneSource source) { sources().push_back(std::move(source)); }
void ContentLibrary::clearSceneSources() {
  sources().clear();
  // The prelude goes too, so a later setup has to set both again.
  prelude() = nullptr;
}
void ContentLibrary::setScenePrelude(std::function<void(Engine&, const SceneInfo&)> p) { prelude() = std::move(p); }

std::vector<std::string> ContentLibrary::readBuildList(const std::string& file) {
  Json doc = SceneFile::readJson(file);
  std::vector<std::string> names;
  // A null document gives an empty list, which install() turns into an error and false.
  if (doc.is_null()) return names;
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    logError(file + ": the build list is {\"scenes\": [\"name\", ...]}");
    return names;
  }
  for (size_t i = 0; i < doc["scenes"].size(); ++i) {
    const Json& n = doc["scenes"][i];
    if (!n.is_string() || !safeName(n.get<std::string>())) {
      logError(file + ": scene " + std::to_string(i) + ": expected a plain scene name, found " + jsonText(n));
      names.push_back("");  // keep the indices of the scenes after it
      continue;
    }
    names.push_back(n.get<std::string>());
  }
  return names;
}

bool ContentLibrary::install(Engine& engine, const std::string& dir) {
  contentDir() = dir;
  auto names = readBuildList(path("build.json"));
  engine.scenes().setBuildList(names);
  engine.scenes().setLoader([&engine](const SceneInfo& scene) {
    // Runs before the lookup, so it has taken effect even when no file or source for the scene is
    // found.
    if (prelude()) prelude()(engine, scene);
    std::string file = path("scenes/" + scene.name + ".json");
    if (std::filesystem::exists(file)) {
      // An existing file settles the scene: the sources are not tried after it, however the load
      // goes.
      SceneFile::loadScene(engine, file);
      return;
    }
    for (auto& source : sources())
      if (source(engine, scene)) return;
    logError("scene '" + scene.name + "' has no file " + file);
  });
  engine.setAssetLoader([&engine](Engine::AssetKind kind, const std::string& name) -> Object* {
    if (!safeName(name)) return nullptr;
    std::string file = path((kind == Engine::AssetKind::Template ? "prefabs/" : "resources/") + name + ".json");
    if (!std::filesystem::exists(file)) return nullptr;
    // A template that holds itself, directly or through others, would be loaded without end.
    std::vector<std::string>& stack = loading();
    // If a holds b and b holds a, the stack is a, b when a is asked for again, and the log shows a
    // -> b -> a.
    if (auto again = std::find(stack.begin(), stack.end(), file); again != stack.end()) {
      std::string chain;
      for (auto it = again; it != stack.end(); ++it) chain += *it + " -> ";
      logError("templates hold each other: " + chain + file + "; the inner one is left out");
      return nullptr;
    }
    // The file is on the stack only while it loads, so one template may be used many times side by
    // side.
    stack.push_back(file);
    Object* made = SceneFile::loadTemplate(engine, file);
    stack.pop_back();
    return made;
  });
  if (names.empty()) logError(path("build.json") + ": the build list names no scene, so the game has none to start");
  return !names.empty();
}

}  // namespace engine
