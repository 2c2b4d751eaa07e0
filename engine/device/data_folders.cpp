/*
 * Derives data folders from environment variables, with fixed fallbacks for the system list, and
 * asks Linux for the path of the running program. Nothing is cached or created here: a call reads
 * the environment afresh and only returns paths.
 */
#include "engine/device/data_folders.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
// An environment variable's value when it is an absolute path; empty otherwise.
std::string absolutePathVariable(const char* name) {
  const char* v = std::getenv(name);
  // An empty value fails the slash test too, since its first character is the terminator.
  return v && v[0] == '/' ? std::string(v) : std::string();
}
}  // namespace

std::string playerDataFolder(std::string_view app) {
  if (std::string xdg = absolutePathVariable("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/" + std::string(app);
  if (std::string home = absolutePathVariable("HOME"); !home.empty())
    return home + "/.local/share/" + std::string(app);
  return {};
}

std::vector<std::string> systemDataFolders() {
  std::vector<std::string> folders;
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view dir = list.substr(0, colon);
    if (!dir.empty() && dir.front() == '/') folders.emplace_back(dir);
    // Without another colon, dir was the whole rest and the list ends. "/a::b:/c" yields /a and
    // /c.
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  return folders;
}

std::string executablePath() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // With an error code, a failed read gives an empty result instead of an exception.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.string();
#endif
  return {};
}

}  // namespace engine
