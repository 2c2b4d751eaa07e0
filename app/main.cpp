#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/options.hpp"
#include "app/runtime.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
const velbrin_app::Runtime* g_runtime = nullptr;
}

// The page reads the run's report line (scene, level counters, errors) for its own checks.
extern "C" EMSCRIPTEN_KEEPALIVE const char* velbrin_report() {
  static std::string line;
  line = g_runtime ? g_runtime->reportLine() : "{}";
  return line.c_str();
}
#endif

int main(int argc, char** argv) {
  // A write past the file-size limit then fails like a full disk (the save keeps its old copy)
  // instead of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = velbrin_app::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "velbrin: %s\n%s", error.c_str(), velbrin_app::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(velbrin_app::usage(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("velbrin %s\n", VELBRIN_VERSION);
    return 0;
  }
  velbrin_app::Runtime runtime(*options);
#ifdef __EMSCRIPTEN__
  g_runtime = &runtime;
#endif
  return runtime.run();
}
