#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/options.hpp"
#include "app/runtime.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/page_arguments.hpp"

namespace {
const velbrin_app::Runtime* g_runtime = nullptr;

// What the page's address asked for and the game cannot do is shown on the page, not only logged.
void showPageProblem(const std::string& text) {
  EM_ASM({ if (Module.velbrinShowProblem) Module.velbrinShowProblem(UTF8ToString($0)); }, text.c_str());
}

// The page passes its query parameters as key, value pairs (index.html).
bool pageArguments(std::vector<std::string>& args) {
  velbrin_app::PageArguments page = velbrin_app::argumentsFromPage(args);
  for (const std::string& key : page.ignored) {
    const std::string warning = "velbrin: the page parameter \"" + key + "\" is not one of the game's: ignored";
    EM_ASM({ console.warn(UTF8ToString($0)); }, warning.c_str());
  }
  if (!page.error.empty()) {
    std::fprintf(stderr, "velbrin: %s\n", page.error.c_str());
    showPageProblem(page.error);
    return false;
  }
  args = std::move(page.args);
  return true;
}
}  // namespace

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
#ifdef __EMSCRIPTEN__
  if (!pageArguments(args)) return 2;
#endif
  std::string error;
  auto options = velbrin_app::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "velbrin: %s\n%s", error.c_str(), velbrin_app::usage());
#ifdef __EMSCRIPTEN__
    showPageProblem(error);
#endif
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
