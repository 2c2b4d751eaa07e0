#pragma once
#include <vector>

#include "engine/synth/sample_buffer.hpp"
#include "engine/synth/voice.hpp"

namespace engine {

// One tone of an effect: starts `delay` seconds in, at `frequency` Hz, held `hold` seconds.
struct EffectLayer {
  Voice voice;
  float frequency = 440;
  float hold = 0.05f;
  float delay = 0;
};

// A sound effect: layers mixed together. A looping effect (footsteps) lasts exactly `length`
// seconds and wraps its tails; otherwise it lasts until the last layer has released.
struct SoundEffect {
  std::vector<EffectLayer> layers;
  bool loop = false;
  float length = 0;  // loops only
};

float effectLength(const SoundEffect& effect);
SampleBuffer synthesize(const SoundEffect& effect, int sampleRate = 44100);

// Scales a mix down when it would clip; quiet mixes are left as they are.
void limitPeak(std::vector<float>& samples, float peak = 0.95f);

}  // namespace engine
