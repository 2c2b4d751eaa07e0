/*
 * Renders a note sample by sample and adds it to a buffer, so several notes can share one. Each
 * sample goes from pitch to phase, wave, noise mix, low-pass and envelope, in that order. The
 * phase, the filter and the noise generator carry state from one sample to the next, and all three
 * start afresh with each note.
 */
#include "engine/synth/voice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// A small generator of our own so a clip sounds the same on every run, whatever the game seeds.
struct NoiseSource {
  uint32_t state;
  // Xorshift: a state of 0 would stay 0. The result is scaled to -1..1, with state 2147483648
  // giving 0.
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// With the default envelope and holdEnd 0.1, t = 0.03 is halfway down the decay and gives 0.8; t =
// 0.14 is halfway through the release and gives 0.3.
float envelopeAt(const Envelope& e, float t, float holdEnd) {
  if (t < e.attack) return e.attack > 0 ? t / e.attack : 1.0f;
  if (t < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
  if (t < holdEnd) return e.sustain;
  // Release starts from the level reached at holdEnd (a note shorter than attack + decay).
  float level = holdEnd < e.attack             ? (e.attack > 0 ? holdEnd / e.attack : 1.0f)
                : holdEnd < e.attack + e.decay ? 1.0f - (1.0f - e.sustain) * (holdEnd - e.attack) / e.decay
                                               : e.sustain;
  if (e.release <= 0) return 0;
  return std::max(0.0f, level * (1.0f - (t - holdEnd) / e.release));
}
}  // namespace

float noteLength(const Voice& voice, float holdSeconds) {
  const Envelope& e = voice.envelope;
  // The hold counts from the note's start and includes attack and decay. With the default
  // envelope, a hold of 0.02 still lasts 0.055 + 0.08 = 0.135 seconds.
  return std::max(holdSeconds, e.attack + e.decay) + e.release;
}

void renderNote(const Voice& voice, float frequencyHz, float holdSeconds, int sampleRate,
                std::vector<float>& out, size_t start, bool wrap, unsigned seed) {
  if (out.empty() || sampleRate <= 0) return;
  const Envelope& e = voice.envelope;
  const float holdEnd = std::max(holdSeconds, e.attack + e.decay);
  const size_t count = static_cast<size_t>(std::ceil(noteLength(voice, holdSeconds) * sampleRate));
  const float duty = std::clamp(voice.duty, 0.05f, 0.95f);
  const float dt = 1.0f / static_cast<float>(sampleRate);
  // The share of the gap to the input that the filter closes per sample: about 0.13 for 1000 Hz at
  // 44100. At 1 the input passes unchanged.
  const float lowpassK =
      voice.lowpass > 0 ? 1.0f - std::exp(static_cast<float>(-kTwoPi) * voice.lowpass * dt) : 1.0f;

  NoiseSource rng{seed * 2654435761u + 12345u};
  float held = rng.next();  // the noise wave holds a value for 1/16 of a period
  double phase = 0;
  float filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    size_t at = start + i;
    if (at >= out.size()) {
      if (!wrap) break;
      // Modulo, not one subtraction, because a note may run round a short loop several times.
      at %= out.size();
    }
    const float t = static_cast<float>(i) * dt;
    float semis = voice.slide * t;
    if (voice.vibratoDepth != 0)
      semis += voice.vibratoDepth * std::sin(static_cast<float>(kTwoPi) * voice.vibratoRate * t);
    // Twelve semitones double the pitch. The upper limit stays below half the sample rate, where
    // tones would fold back as false lower ones.
    const float freq = std::clamp(frequencyHz * std::exp2(semis / 12.0f), 1.0f, sampleRate * 0.45f);

    const double before = phase;
    // Adding up small steps keeps the wave continuous while the pitch moves.
    phase += freq * dt;
    // Compared before the phase wraps, so passing 1.0 counts as a new sixteenth too.
    if (std::floor(phase * 16) != std::floor(before * 16)) held = rng.next();
    phase -= std::floor(phase);
    const float p = static_cast<float>(phase);

    float s = 0;
    switch (voice.wave) {
      case Wave::Square:
        s = p < duty ? 1.0f : -1.0f;
        break;
      case Wave::Triangle:
        s = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        break;
      case Wave::Saw:
        s = 2.0f * p - 1.0f;
        break;
      case Wave::Sine:
        s = std::sin(static_cast<float>(kTwoPi) * p);
        break;
      case Wave::Noise:
        s = held;
        break;
    }
    if (voice.noise > 0) s = s * (1.0f - voice.noise) + rng.next() * voice.noise;
    // Filtering comes before the envelope, so the filter does not smear the fade.
    filtered += (s - filtered) * lowpassK;
    out[at] += filtered * envelopeAt(e, t, holdEnd) * voice.volume;
  }
}

}  // namespace engine
