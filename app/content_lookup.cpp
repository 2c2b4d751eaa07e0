/*
 * Picks the folder the game reads its content from, and names the sprite pack of a build run in
 * place. A folder chosen by flag or variable is accepted or refused on its own; otherwise
 * candidates are gathered in order of preference and the first that holds build.json wins. Outside
 * the web build, the build tree's paths are offered only when the executable lies inside that
 * tree.
 */
#include "app/content_lookup.hpp"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/device/data_folders.hpp"

namespace velbrin_app {
namespace {
namespace fs = std::filesystem;

bool holdsContent(const std::string& dir) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(dir) / "build.json", ec);
}

// A copied, installed or packaged executable never reads the tree it was built from.
bool runsFromBuildTree() {
  const std::string exe = engine::executablePath();
  std::error_code ec;
  // The closing slash keeps a neighbour such as build2 from matching the prefix build. On failure
  // the path is empty and tree is just "/", which starts any absolute path, hence the !ec test
  // below.
  const std::string tree = fs::weakly_canonical(VELBRIN_BUILD_TREE, ec).string() + "/";
  return !exe.empty() && !ec && exe.rfind(tree, 0) == 0;
}

// The source tree's content, for a build that runs from inside its own build folder.
std::optional<std::string> sourceTreeContent() {
#ifdef __EMSCRIPTEN__
  return VELBRIN_CONTENT_DIR;  // the page's preloaded package
#else
  if (!runsFromBuildTree()) return std::nullopt;
  return VELBRIN_CONTENT_DIR;
#endif
}

std::string joined(const std::vector<std::string>& places) {
  std::string text;
  for (const std::string& p : places) text += (text.empty() ? "" : ", ") + p;
  return text;
}
}  // namespace

std::optional<std::string> findContentFolder(const std::optional<std::string>& flag, std::string& error) {
  const char* env = std::getenv("VELBRIN_CONTENT");
  // A variable set to the empty string counts as unset.
  const std::optional<std::string> chosen = flag ? flag : env && *env ? std::optional<std::string>(env) : std::nullopt;
  if (chosen) {
    if (holdsContent(*chosen)) return chosen;
    error = "no game content in " + *chosen + " (given by " + (flag ? "--content" : "VELBRIN_CONTENT") +
            "): it holds no build.json";
    return std::nullopt;
  }
  std::vector<std::string> places;
  // Two parent_path() steps take /opt/bin/velbrin to /opt, giving /opt/share/velbrin.
  if (const std::string exe = engine::executablePath(); !exe.empty())
    places.push_back(fs::path(exe).parent_path().parent_path().string() + "/share/" + kAppName);
  for (const std::string& dir : engine::systemDataFolders()) places.push_back(dir + "/" + kAppName);
  if (auto tree = sourceTreeContent()) places.push_back(*tree);
  for (const std::string& dir : places)
    if (holdsContent(dir)) return dir;
  error = "no game content found (a folder holding build.json); looked in " + joined(places) +
          ". Give the folder with --content DIR or VELBRIN_CONTENT";
  return std::nullopt;
}

std::optional<std::string> buildTreeSpritePack() {
  if (!runsFromBuildTree()) return std::nullopt;
  return std::string(VELBRIN_BUILD_TREE) + "/content-pack/atlas.pack";
}

}  // namespace velbrin_app
