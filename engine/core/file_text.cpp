/*
 * Slurps a file by streaming its buffer into a string; the logging variant adds a message on
 * failure and returns the same result.
 */
#include "engine/core/file_text.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"

namespace engine {

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file sets a fail flag on text alone, so it yields an empty string, not nullopt.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::optional<std::string> readWholeFileOrLog(const std::string& path) {
  std::optional<std::string> text = readWholeFile(path);
  if (!text) logError(path + ": cannot be read");
  return text;
}

}  // namespace engine
