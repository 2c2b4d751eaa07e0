/*
 * Renders effects and music to sample buffers and reads sound definitions from JSON text and from
 * the game's sound folder. Rendered sound is judged by loudness and pitch over windows given in
 * seconds times the sample rate, so a change of waveform detail passes while a change of timing,
 * level or pitch fails. The parsing test reads errors back from the shared log and the last test
 * fills the shared clip table, so both clear that state themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/synth/music_pattern.hpp"
#include "engine/synth/sound_bank.hpp"
#include "engine/synth/sound_effect.hpp"
#include "engine/synth/sound_file.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

constexpr int kRate = 44100;

// Root mean square over samples [from, to). The end is cut to the buffer's size, so the default
// means "to the end", and an empty window gives 0 instead of dividing by zero. A square wave at
// +-0.5 measures 0.5.
float rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0;
}

// Rising zero crossings per second: the pitch of a plain wave.
float crossingsPerSecond(const std::vector<float>& s, size_t from, size_t to) {
  // Starts at from + 1 because each step looks back one sample. The window must not be empty and
  // must lie inside the buffer, since it is not clamped here as it is in rms.
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n * float(kRate) / float(to - from);
}

class SynthTest : public testing::EngineTest {};

TEST_F(SynthTest, EffectLastsItsEnvelopeAndSoundsAtItsPitch) {
  for (Wave wave : {Wave::Square, Wave::Triangle, Wave::Saw, Wave::Sine, Wave::Noise}) {
    SoundEffect e;
    EffectLayer l;
    l.voice.wave = wave;
    l.voice.envelope = {0.01f, 0.02f, 0.5f, 0.1f};
    l.frequency = 440;
    l.hold = 0.3f;
    e.layers.push_back(l);
    SampleBuffer b = synthesize(e, kRate);
    // Hold plus release, 0.4 s or about 17640 samples, with a part of a sample rounded up.
    EXPECT_EQ(b.samples.size(), size_t(std::ceil((0.3f + 0.1f) * kRate))) << int(wave);
    EXPECT_GT(rms(b.samples), 0.05f) << int(wave);
    EXPECT_LT(rms(b.samples, b.samples.size() - 20), 0.02f) << "released by the end, wave " << int(wave);
    // Noise has no steady pitch to count. For the others one crossing more or less in 0.3 s shifts
    // the result by 3.3, so a tolerance of 8 forgives two.
    if (wave != Wave::Noise) {
      EXPECT_NEAR(crossingsPerSecond(b.samples, 0, size_t(0.3f * kRate)), 440, 8) << int(wave);
    }
  }
}

TEST_F(SynthTest, SlideAndLayersShapeTheSound) {
  SoundEffect rising;
  EffectLayer l;
  l.voice.wave = Wave::Sine;
  l.voice.slide = 12;  // an octave a second
  l.frequency = 220;
  l.hold = 1;
  rising.layers.push_back(l);
  SampleBuffer b = synthesize(rising, kRate);
  // The pitch moves inside the window, from 220 to 220 * 2^0.1 = 236, so the count gives roughly
  // the middle. One crossing in a tenth of a second is worth 10, hence the wide tolerance. The
  // last tenth runs from about 411 to 440.
  EXPECT_NEAR(crossingsPerSecond(b.samples, 0, kRate / 10), 227, 15);
  EXPECT_NEAR(crossingsPerSecond(b.samples, kRate * 9 / 10, kRate), 428, 20);

  SoundEffect two;
  EffectLayer a = l, late = l;
  a.voice.slide = late.voice.slide = 0;
  a.hold = late.hold = 0.1f;
  late.delay = 0.5f;
  two.layers = {a, late};
  SampleBuffer t = synthesize(two, kRate);
  // The later layer decides the length: its delay, its hold, then its release.
  EXPECT_NEAR(t.seconds(), 0.5f + 0.1f + a.voice.envelope.release, 1e-3f);
  // The first layer must have died away by 0.3 s, so this holds only while the envelope's default
  // release stays below 0.2 s.
  EXPECT_LT(rms(t.samples, size_t(0.3f * kRate), size_t(0.49f * kRate)), 1e-4f);  // silence between
  EXPECT_GT(rms(t.samples, size_t(0.51f * kRate), size_t(0.6f * kRate)), 0.05f);
}

TEST_F(SynthTest, LoopingEffectKeepsItsLengthAndWrapsItsTail) {
  SoundEffect steps;
  steps.loop = true;
  steps.length = 0.5f;
  EffectLayer l;
  l.voice.wave = Wave::Noise;
  l.voice.envelope = {0, 0.05f, 0.5f, 0.05f};
  l.hold = 0.1f;
  l.delay = 0.45f;  // rings on past the end, into the start
  steps.layers.push_back(l);
  // The layer holds from 0.45 to 0.55 s and releases until 0.6 s. With a loop of 0.5 s, the last
  // 0.1 s is mixed into the start, and 0.2 to 0.4 s stays silent.
  SampleBuffer b = synthesize(steps, kRate);
  EXPECT_TRUE(b.loop);
  EXPECT_EQ(b.samples.size(), size_t(0.5f * kRate));
  EXPECT_GT(rms(b.samples, 0, size_t(0.05f * kRate)), 0.02f);
  EXPECT_LT(rms(b.samples, size_t(0.2f * kRate), size_t(0.4f * kRate)), 1e-4f);
}

TEST_F(SynthTest, NoteNamesAndPatterns) {
  // C4 is 60 and an octave is 12, so Bb3 is 60 - 2 = 58 and G9 is 60 + 5 * 12 + 7 = 127, the top
  // of the MIDI range. -1 marks a name that is no note, such as one without an octave.
  const std::pair<const char*, int> names[] = {{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"G9", 127},
                                               {"c2", 36}, {"H4", -1}, {"C", -1},   {"C44", -1}, {"#4", -1}};
  for (auto [name, midi] : names) EXPECT_EQ(noteNumber(name), midi) << name;
  EXPECT_FLOAT_EQ(noteFrequency(69), 440);

  MusicTrack t;
  ASSERT_EQ(parseNotes("C4 - - . | E4 . G4 -", t), "");
  // The bar line takes no step. C4 sounds for steps 0 to 2, E4 starts at 4, and G4 with its one
  // '-' fills 6 and 7.
  EXPECT_EQ(t.steps, 8);
  ASSERT_EQ(t.notes.size(), 3u);
  EXPECT_EQ(t.notes[0].length, 3);
  EXPECT_EQ(t.notes[1].start, 4);
  EXPECT_EQ(t.notes[2].length, 2);
  MusicTrack bad;
  EXPECT_EQ(parseNotes("- C4", bad), "token 1: '-' holds nothing (no note before it)");
  EXPECT_EQ(parseNotes("C4 X9", bad), "token 2: 'X9' is not a note, '-' or '.'");
}

TEST_F(SynthTest, LoopingMusicLastsItsPatternAndRepeatsShortTracks) {
  MusicPattern m;
  m.tempo = 120;
  m.stepsPerBeat = 4;  // an eighth of a second a step
  MusicTrack melody;
  ASSERT_EQ(parseNotes("C4 - - - E4 - - - G4 - - - . . . .", melody), "");  // 16 steps
  MusicTrack shortOne;
  ASSERT_EQ(parseNotes("C6 . . .", shortOne), "");  // four steps, played four times
  // Dies out within about 0.03 s, well inside its step of 0.125 s, so the silence after each
  // strike can be measured.
  shortOne.voice.envelope = {0, 0.02f, 0, 0.01f};
  m.tracks = {melody, shortOne};
  SampleBuffer b = renderMusic(m, kRate);
  EXPECT_TRUE(b.loop);
  // 2 s, or 88200 samples: the pattern's own length with no tail added, so the loop keeps time.
  EXPECT_EQ(b.samples.size(), size_t(16 * 0.125 * kRate));
  EXPECT_FLOAT_EQ(m.seconds(), 2.0f);
  // Steps 12..15 have no melody; the short track still strikes at step 12.
  const size_t step = size_t(0.125 * kRate);
  EXPECT_GT(rms(b.samples, 12 * step, 12 * step + step / 4), 0.02f);
  // Begins one and a half steps after the melody's last note ends, which leaves its release about
  // 0.19 s to fade.
  EXPECT_LT(rms(b.samples, 13 * step + step / 2, 16 * step), 0.01f);
}

// Each broken definition is named with its file, name and field; the good ones still load.
TEST_F(SynthTest, SoundFileErrorsNameTheDefinitionAndField) {
  // The expected text need only occur somewhere in the first logged line.
  struct Case {
    const char* json;
    const char* expected;
  };
  // In "2:13" the numbers are line and column: the stray brace is the 13th character of the second
  // line. 1e400 is well-formed JSON but too large for a double, so it gets a different message.
  const Case cases[] = {
      {R"({"effects": {"bad": {"wave": "sqare"}, "good": {}}})",
       "s.json: effects 'bad': field 'wave': unknown wave \"sqare\""},
      {R"({"effects": {"bad": {"volume": 3}, "good": {}}})", "s.json: effects 'bad': field 'volume': 3"},
      {R"({"effects": {"bad": {"pitch": 3}, "good": {}}})",
       "s.json: effects 'bad': field 'pitch': unknown field"},
      {R"({"effects": {"bad": {"note": "Q4"}, "good": {}}})", "field 'note': \"Q4\" is not a note name"},
      {R"({"effects": {"bad": {"loop": true, "layers": [{}]}, "good": {}}})",
       "effects 'bad': field 'length': a looping effect needs its length"},
      {R"({"effects": {"good": {}}, "music": {"bad": {"tracks": [{"notes": "C4 -"}, {"notes": "C4 - -"}]}}})",
       "music 'bad': field 'tracks': track 1 has 2 steps, which does not divide the longest track's 3"},
      {R"({"effects": {"good": {}}, "music": {"bad": {"tracks": [{"notes": "C4 Z"}]}}})",
       "music 'bad': field 'notes': token 2: 'Z' is not a note"},
      {"{\"effects\": {\"good\": {}},\n  \"music\": [}", "s.json:2:13: malformed JSON"},
      {R"({"effects": {"good": {"volume": 1e400}}})", "s.json: unreadable JSON: "},
  };
  for (const Case& c : cases) {
    // Only the first line is examined below, so lines left by the previous case would be taken for
    // this one's.
    Log::clear();
    SoundDefinitions defs;
    EXPECT_GE(parseSoundText(c.json, "s.json", defs), 1) << c.json;
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_NE(Log::lines()[0].text.find(c.expected), std::string::npos)
        << "got: " << Log::lines()[0].text << "\nwanted: " << c.expected;
    // An error in the JSON itself loses the whole text, so there is no "good" effect to expect. In
    // the other cases a bad definition must not take its neighbour with it.
    if (std::string(c.expected).find("JSON") == std::string::npos) {
      EXPECT_EQ(defs.effects.count("good"), 1u) << c.json;
    }
  }
}

TEST_F(SynthTest, GameSoundsBecomeAudibleClips) {
  // Clips left by another test could otherwise satisfy the lookups below.
  AudioClips::clear();
  EXPECT_EQ(loadSoundFolder(std::string(VELBRIN_CONTENT_DIR) + "/sounds"), 0);
  for (const char* name : {"jump", "sword_swing", "hit", "coin", "hurt", "land", "throw", "footsteps",
                           "ui_success", "ui_failure", "level_music", "menu_music"}) {
    const AudioClip* clip = AudioClips::find(name);
    ASSERT_NE(clip, nullptr) << name;
    // Must be read before pcm() is called, or the comparison at the end would no longer show that
    // the length was right beforehand.
    const double announced = clip->length();
    EXPECT_GT(announced, 0.03) << name;
    EXPECT_GT(rms(clip->pcm()), 0.03f) << name;
    EXPECT_NEAR(clip->length(), announced, 1e-9)
        << name << ": the length is known before the samples are made";
  }
  EXPECT_GT(AudioClips::find("menu_music")->length(), 8.0);
  AudioClips::clear();
}

}  // namespace
}  // namespace engine
