#include <emscripten.h>

#include "engine/platform/frame_loop.hpp"

// The page counts frames for its frame-rate figure, and says so when the game has ended
// (web/velbrin_library.js).
extern "C" void velbrin_frame_done();
extern "C" void velbrin_game_ended();

namespace engine {
namespace {
std::function<bool()>& loopFrame() {
  static std::function<bool()> frame;
  return frame;
}

void browserFrame() {
  if (!loopFrame()()) {
    emscripten_cancel_main_loop();
    velbrin_game_ended();
    return;
  }
  velbrin_frame_done();
}
}  // namespace

void runFrameLoop(std::function<bool()> frame) {
  loopFrame() = std::move(frame);
  // 0: at the display's own rate (requestAnimationFrame); true: do not return to the caller.
  emscripten_set_main_loop(browserFrame, 0, true);
}

}  // namespace engine
