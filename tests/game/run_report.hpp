#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Velbrin::testing {

// Runs the real executable headless with `args` and a data folder of its own (named by `tag`),
// and returns its report line; null when there was none.
inline nlohmann::json runVelbrin(const std::string& args, const std::string& tag) {
  const std::string dir = ::testing::TempDir() + "velbrin_" + tag + "_" + std::to_string(::getpid());
  const std::string cmd =
      std::string(VELBRIN_EXECUTABLE) + " --headless --report --data-dir " + dir + " " + args + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buf{};
  while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  size_t start = out.rfind("{\"scene\"");
  if (start == std::string::npos) return nullptr;
  return nlohmann::json::parse(out.substr(start), nullptr, false);
}

}  // namespace Velbrin::testing
