#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

// Shared by the fuzz targets: the log is kept quiet and short, since every input is expected to
// produce error lines and only crashes, leaks and undefined behaviour count.
namespace velbrin_fuzz {

inline void quietLog() {
  static const bool once = [] {
    engine::Log::setEcho(false);
    engine::Log::setCapacity(64);
    return true;
  }();
  (void)once;
  engine::Log::clear();
}

inline std::string_view text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velbrin_fuzz

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velbrin_fuzz {

// A folder of this process for the files an input is written to.
inline const std::filesystem::path& scratchDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("velbrin_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline std::string writeScratch(const std::string& relative, std::string_view bytes) {
  const auto path = scratchDir() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

inline std::string contentDir() {
  const char* dir = std::getenv("VELBRIN_CONTENT");
  return dir ? dir : VELBRIN_CONTENT_DIR;
}

}  // namespace velbrin_fuzz
