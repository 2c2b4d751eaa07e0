#pragma once
#include <optional>
#include <string>

namespace velbrin_app {

// The game's name on the system: its data folders are share/velbrin and $XDG_DATA_HOME/velbrin.
inline constexpr const char* kAppName = "velbrin";

// Finds the content folder (one holding build.json): --content, else $VELBRIN_CONTENT, else
// ../share/velbrin beside the executable, else velbrin/ in the system data folders, else the
// source tree's content/ for a build run from its own tree. A folder named by the flag or the
// variable is the only one tried. Without one, `error` says where it looked.
std::optional<std::string> findContentFolder(const std::optional<std::string>& flag, std::string& error);

// The sprite atlas this build packed, for a build run from its own tree (the installed game has
// its pack inside its content folder).
std::optional<std::string> buildTreeSpritePack();

}  // namespace velbrin_app
