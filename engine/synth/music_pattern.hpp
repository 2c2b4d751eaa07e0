#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/synth/sample_buffer.hpp"
#include "engine/synth/voice.hpp"

namespace engine {

// One note of a track: a MIDI note number (60 = C4) from step `start` for `length` steps.
struct PatternNote {
  int start = 0;
  int length = 1;
  int midi = 60;
};

// A track plays its notes with one voice; a track shorter than the pattern repeats.
struct MusicTrack {
  Voice voice;
  int steps = 0;
  std::vector<PatternNote> notes;
};

// A looping tune: steps of 1/stepsPerBeat beat at `tempo` beats per minute.
struct MusicPattern {
  float tempo = 120;
  int stepsPerBeat = 4;
  std::vector<MusicTrack> tracks;

  int steps() const;  // the longest track
  float stepSeconds() const { return 60.0f / (tempo * static_cast<float>(stepsPerBeat)); }
  float seconds() const { return static_cast<float>(steps()) * stepSeconds(); }
};

// Notes written as tokens, one a step: a note name with octave ("C4", "F#3", "Bb2") starts a note,
// "-" holds the one before, "." is a rest; "|" between bars is ignored. Returns an error text
// naming the token's position (1-based), or empty.
std::string parseNotes(std::string_view text, MusicTrack& track);
int noteNumber(std::string_view name);  // -1 when not a note name
float noteFrequency(int midi);

// The whole loop; notes ringing past the end wrap to the start so the loop joins seamlessly.
SampleBuffer renderMusic(const MusicPattern& pattern, int sampleRate = 44100);

}  // namespace engine
