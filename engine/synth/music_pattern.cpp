/*
 * Turns note text into timed notes, and those into one looping buffer. parseNotes appends to a
 * track, asking noteNumber for each pitch. renderMusic then repeats shorter tracks until the
 * longest one ends, has renderNote write every note into the same buffer, and scales the result
 * once with limitPeak.
 */
#include "engine/synth/music_pattern.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/synth/sound_effect.hpp"

namespace engine {

int MusicPattern::steps() const {
  int n = 0;
  for (const MusicTrack& t : tracks) n = std::max(n, t.steps);
  return n;
}

// The octave is one digit and must end the name. "Bb2" gives 11 - 1 = 10, then 12 * (2 + 1) + 10 =
// 46. The lowest result is 11 ("Cb0"), so -1 never clashes with a note.
int noteNumber(std::string_view name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return -1;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semis = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    semis += 1, ++i;
  else if (name[i] == 'b')
    semis -= 1, ++i;
  if (i >= name.size()) return -1;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  return 12 * (name[i] - '0' + 1) + semis;
}

float noteFrequency(int midi) { return 440.0f * std::exp2((static_cast<float>(midi) - 69.0f) / 12.0f); }

// Numbering continues from track.steps, so a second call appends. On an empty track "C4 - . E4"
// gives the notes {0, 2, 60} and {3, 1, 64} and 4 steps.
std::string parseNotes(std::string_view text, MusicTrack& track) {
  int step = track.steps;
  int token = 0;
  int open = -1;  // index of the note a '-' extends
  size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    std::string_view t = text.substr(i, end - i);
    i = end;
    ++token;
    if (t == "|") continue;
    if (t == "-") {
      if (open < 0) return "token " + std::to_string(token) + ": '-' holds nothing (no note before it)";
      ++track.notes[open].length;
    } else if (t == ".") {
      open = -1;
    } else {
      int midi = noteNumber(t);
      if (midi < 0)
        return "token " + std::to_string(token) + ": '" + std::string(t) + "' is not a note, '-' or '.'";
      track.notes.push_back({step, 1, midi});
      open = static_cast<int>(track.notes.size()) - 1;
    }
    ++step;
  }
  track.steps = step;
  return {};
}

SampleBuffer renderMusic(const MusicPattern& pattern, int sampleRate) {
  SampleBuffer out;
  out.sampleRate = sampleRate;
  out.loop = true;
  const int total = pattern.steps();
  const double stepSamples = static_cast<double>(pattern.stepSeconds()) * sampleRate;
  out.samples.assign(static_cast<size_t>(std::llround(total * stepSamples)), 0.0f);
  if (out.samples.empty()) return out;
  unsigned seed = 1;
  for (const MusicTrack& track : pattern.tracks) {
    if (track.steps <= 0) continue;
    for (int base = 0; base < total; base += track.steps)
      for (const PatternNote& n : track.notes) {
        const int at = base + n.start;
        // Cuts the last repeat at the pattern's end. Leaving the loop here needs notes in order of
        // start, as parseNotes appends them.
        if (at >= total) break;
        // Two steps of 0.125 s with a 0.1 s release hold for 0.25 - 0.05 = 0.2 s; a long release
        // on a short note is clamped to 0 below.
        const float hold =
            static_cast<float>(n.length * pattern.stepSeconds()) - track.voice.envelope.release * 0.5f;
        renderNote(track.voice, noteFrequency(n.midi), std::max(0.0f, hold), sampleRate, out.samples,
                   static_cast<size_t>(std::llround(at * stepSamples)), true, seed++);
      }
  }
  limitPeak(out.samples);
  return out;
}

}  // namespace engine
