#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where an application's files live on this system, by the XDG base-directory rules. The
// application names itself; the engine knows no application.

// The player data folder of `app`: $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>. Empty
// when neither variable is set to an absolute path (relative ones are ignored, as the rules say).
std::string playerDataFolder(std::string_view app);

// The system data folders, most important first: $XDG_DATA_DIRS, else /usr/local/share and
// /usr/share.
std::vector<std::string> systemDataFolders();

// The running executable's path (symbolic links resolved); empty where it cannot be known.
std::string executablePath();

}  // namespace engine
