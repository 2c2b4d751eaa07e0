#pragma once
#include "engine/input/input_state.hpp"

namespace engine {

// Something that drives the named controls: keyboard, gamepad, touch controls, a script, a bot.
// Input asks every source once per frame, at the start of the frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds this source's axes and held buttons to the frame being sampled.
  virtual void contribute(InputState& frame) = 0;
};

// One digital control fed by down / up events between two samples. A press released before the
// next sample still reads as held for that one sample, so a quick tap is never lost.
struct ButtonLatch {
  bool down = false;
  bool tapped = false;

  void press() {
    if (!down) tapped = true;
    down = true;
  }
  void release() { down = false; }
  bool sample() {
    bool held = down || tapped;
    tapped = false;
    return held;
  }
};

}  // namespace engine
