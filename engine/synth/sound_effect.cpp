/*
 * Renders an effect by laying its layers into one buffer sized by effectLength, then lowering the
 * whole if it is too loud.
 */
#include "engine/synth/sound_effect.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// A layer delayed 0.25 s whose note lasts 0.5 s ends at 0.75 s; the latest end counts. No layers
// give 0, hence an empty buffer.
float effectLength(const SoundEffect& effect) {
  if (effect.loop) return effect.length;
  float end = 0;
  for (const EffectLayer& l : effect.layers) end = std::max(end, l.delay + noteLength(l.voice, l.hold));
  return end;
}

SampleBuffer synthesize(const SoundEffect& effect, int sampleRate) {
  SampleBuffer out;
  out.sampleRate = sampleRate;
  out.loop = effect.loop;
  out.samples.assign(static_cast<size_t>(std::ceil(effectLength(effect) * sampleRate)), 0.0f);
  unsigned seed = 1;
  for (const EffectLayer& l : effect.layers)
    renderNote(l.voice, l.frequency, l.hold, sampleRate, out.samples,
               static_cast<size_t>(l.delay * sampleRate), effect.loop, seed++);
  limitPeak(out.samples);
  return out;
}

// Only ever scales down: a top of 1.6 with a peak of 0.8 halves every sample, keeping their
// balance.
void limitPeak(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  if (top <= peak) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

}  // namespace engine
