#pragma once
#include <vector>

namespace engine {

// Mono samples in -1..1 at `sampleRate` per second. Looping buffers end where they start again.
struct SampleBuffer {
  int sampleRate = 44100;
  std::vector<float> samples;
  bool loop = false;
  float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
};

}  // namespace engine
