#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Object;

// A view a CameraBrain puts on its camera: where it looks (its own object, moved to follow a
// target), how much it shows, and a shake. Only the live virtual camera moves: the enabled one of
// highest priority, the latest enabled on a tie.
class VirtualCamera : public Behaviour {
 public:
  static void describe(TypeBuilder<VirtualCamera>& type);
  Ref<Object> follow;          // the view centre goes to this object; none: it stays put
  float orthographicSize = 5;  // half the view height, world units
  float damping = 0;           // seconds to close about two thirds of the gap; 0 follows exactly
  int priority = 10;

  // Shake: smooth noise on both axes, each within ±noiseAmplitude × amplitudeGain world units,
  // at noiseFrequency × frequencyGain cycles per second. A gain of 0 holds the view still.
  float amplitudeGain = 0;
  float frequencyGain = 1;
  float noiseAmplitude = 0.15f;
  float noiseFrequency = 3;

  static VirtualCamera* live();

  // One frame of dt seconds of game time: follow the target and move the noise on. The brain
  // calls it for the live camera, once a frame.
  void step(float dt);
  Vec2 noiseOffset() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float phases_[4] = {};
  double noiseTime_ = 0;  // cycles run so far
  bool snap_ = true;      // the first step after becoming enabled jumps to the target
};

}  // namespace engine
