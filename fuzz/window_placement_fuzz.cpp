#include "engine/platform/window_placement.hpp"
#include "fuzz/fuzz_support.hpp"

// The window's placement file (window.json of the data folder), fitted to a display and kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  const std::string path = velbrin_fuzz::writeScratch("window.json", velbrin_fuzz::text(data, size));
  if (auto placement = engine::WindowPlacement::load(path)) {
    const engine::WindowPlacement fitted = placement->within(1920, 1080);
    if (fitted.width > 1920 || fitted.height > 1080) __builtin_trap();
    fitted.save(path);
    if (!engine::WindowPlacement::load(path)) __builtin_trap();  // what was kept reads back
  }
  return 0;
}
