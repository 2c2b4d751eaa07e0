/*
 * Runs frames back to back, blocking the caller until one returns false.
 */
#include "engine/platform/frame_loop.hpp"

namespace engine {

void runFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace engine
