/*
 * Loads animation files by name and keeps one cache per asset type, so a controller and a motion
 * of the same name don't collide. A request looks in the cache, then checks the name, reads the
 * file and hands the text to the parser. The outcome is stored either way, null included, so a bad
 * file is read and logged once until clear().
 */
#include "engine/anim/animation_library.hpp"

#include <map>

#include "engine/anim/animation_loader.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

std::string& directoryStore() {
  static std::string dir = std::string(VELBRIN_CONTENT_DIR) + "/anim";
  return dir;
}

template <class T>
std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const T>, std::less<>> c;
  return c;
}

// Names are file names inside the folder: nothing that climbs out of it or names another folder.
bool isPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

template <class T, class Parse>
std::shared_ptr<const T> load(std::string_view name, Parse parse) {
  auto& c = cache<T>();
  // A stored null also returns here, which is what keeps a failed name from being retried.
  if (auto it = c.find(name); it != c.end()) return it->second;
  std::shared_ptr<const T> result;
  const std::string path = directoryStore() + "/" + std::string(name) + ".json";
  if (!isPlainName(name)) {
    logError("animation name '" + std::string(name) + "' is not a file name inside " + directoryStore());
  } else if (std::optional<std::string> text = readWholeFile(path); !text) {
    logError(path + ": cannot open the animation file");
  } else {
    std::string error;
    result = parse(std::string(name), *text, error);
    if (!result) logError(path + ": " + error);
  }
  c.emplace(std::string(name), result);
  return result;
}

}  // namespace

// Does not touch the caches: names already loaded keep their old result until clear() is called.
void AnimationLibrary::setDirectory(std::string directory) { directoryStore() = std::move(directory); }
const std::string& AnimationLibrary::directory() { return directoryStore(); }

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view name) {
  return load<AnimatorController>(name, parseAnimatorController);
}

std::shared_ptr<const Motion> AnimationLibrary::motion(std::string_view name) {
  return load<Motion>(name, parseMotion);
}

// Drops the caches' own references; an asset still held elsewhere stays alive through its shared
// pointer.
void AnimationLibrary::clear() {
  cache<AnimatorController>().clear();
  cache<Motion>().clear();
}

}  // namespace engine
