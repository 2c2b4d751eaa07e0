#pragma once
#include <cstddef>
#include <vector>

namespace engine {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// Attack, decay, hold at the sustain level, release: seconds, sustain 0..1 of the peak.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.08f;
};

// One synthesised tone. Pitch moves by `slide` semitones per second and wobbles by
// `vibratoDepth` semitones at `vibratoRate` Hz; `noise` mixes white noise into any wave.
struct Voice {
  Wave wave = Wave::Square;
  float duty = 0.5f;  // square only: high part of the period, 0.05..0.95
  Envelope envelope;
  float slide = 0;         // semitones per second
  float vibratoDepth = 0;  // semitones
  float vibratoRate = 0;   // Hz
  float noise = 0;         // 0..1 mix of white noise
  float lowpass = 0;       // cutoff in Hz of a one-pole low-pass; 0 leaves it off
  float volume = 0.5f;     // 0..1 peak of the envelope
};

// Mixes one note of `voice` into `out` from sample `start`: the envelope holds for `holdSeconds`
// after attack and decay, then releases. Samples past the end of `out` wrap to its start when
// `wrap` is set (a looping buffer), otherwise they are dropped. `seed` makes the noise repeatable.
void renderNote(const Voice& voice, float frequencyHz, float holdSeconds, int sampleRate,
                std::vector<float>& out, size_t start, bool wrap, unsigned seed);

// Seconds from the note's start until its release has ended.
float noteLength(const Voice& voice, float holdSeconds);

}  // namespace engine
