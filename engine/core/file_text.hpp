#pragma once
#include <optional>
#include <string>

namespace engine {

// The whole file as bytes; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);
// The same, and when it cannot be read the log gets "<path>: cannot be read".
std::optional<std::string> readWholeFileOrLog(const std::string& path);

}  // namespace engine
