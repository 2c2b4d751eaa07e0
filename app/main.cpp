#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/options.hpp"
#include "app/runtime.hpp"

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
  velbrin_app::Runtime runtime(*options);
  return runtime.run();
}
