#pragma once
#include <cstdint>

namespace engine {

// Clocks of the frame loop. Game time is scaled by timeScale (0 stops game time, fixed steps and
// game-time waits); real time is not. Seconds throughout.
struct Time {
  double time = 0;              // game clock
  double realTime = 0;          // real clock since the engine started
  float deltaTime = 0;          // scaled duration of this frame (the fixed step inside fixedUpdate)
  float unscaledDeltaTime = 0;  // real duration of this frame, clamped to maxDeltaTime
  float fixedDeltaTime = 0.02f;
  float maxDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as many fixed steps
  float timeScale = 1;
  double fixedTime = 0;     // game time of the last fixed step
  uint64_t frameCount = 0;  // frames begun so far; the first frame is 1
  bool inFixedStep = false;
};

}  // namespace engine
