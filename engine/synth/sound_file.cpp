/*
 * Turns the JSON text of a sound file into effects and tunes, checking each field as it is read.
 * parseSoundText parses the text and hands both sections to readSection, which runs readEffect or
 * readMusic on one named definition at a time. The readers build a local value and throw
 * DefinitionError at the first bad field, so a half-read definition does not reach the caller's
 * maps. readSection catches the error, logs it and goes on with the next name. Both kinds of sound
 * share readVoiceKey for the keys that shape a tone.
 */
#include "engine/synth/sound_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
using Json = nlohmann::json;

// Error of one definition; thrown inside the reader and turned into a log line per definition.
struct DefinitionError {
  // Holds just the field and the problem; readSection puts the source, section and definition name
  // in front.
  std::string text;
};

// Being noreturn, it lets readWave end without a return value.
[[noreturn]] void fail(const std::string& field, const std::string& what) {
  throw DefinitionError{"field '" + field + "': " + what};
}

float number(const Json& j, const std::string& key, float lo, float hi) {
  if (!j.is_number()) fail(key, "expected a number, found " + j.dump());
  float v = j.get<float>();
  // Both ends are allowed: a duty of 0.05 passes and 0.04 is refused, not clamped.
  if (v < lo || v > hi)
    fail(key, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

Wave readWave(const Json& j) {
  static const std::pair<const char*, Wave> kWaves[] = {{"square", Wave::Square},
                                                        {"triangle", Wave::Triangle},
                                                        {"saw", Wave::Saw},
                                                        {"sine", Wave::Sine},
                                                        {"noise", Wave::Noise}};
  // Names match exactly, so "Sine" is unknown. A value that is not a string falls through to the
  // same error, which quotes it.
  if (j.is_string())
    for (auto& [name, w] : kWaves)
      if (j.get<std::string>() == name) return w;
  fail("wave", "unknown wave " + j.dump() + " (square, triangle, saw, sine or noise)");
}

// Reads a voice key into `v`; false when the key is not a voice key.
bool readVoiceKey(const std::string& key, const Json& j, Voice& v) {
  // Keys that are absent leave the Voice defaults in place. A known key with a bad value throws;
  // false only tells the caller to try its own keys.
  if (key == "wave")
    v.wave = readWave(j);
  else if (key == "duty")
    v.duty = number(j, key, 0.05f, 0.95f);
  else if (key == "attack")
    v.envelope.attack = number(j, key, 0, 10);
  else if (key == "decay")
    v.envelope.decay = number(j, key, 0, 10);
  else if (key == "sustain")
    v.envelope.sustain = number(j, key, 0, 1);
  else if (key == "release")
    v.envelope.release = number(j, key, 0, 10);
  else if (key == "slide")
    v.slide = number(j, key, -480, 480);
  else if (key == "vibratoDepth")
    v.vibratoDepth = number(j, key, 0, 24);
  else if (key == "vibratoRate")
    v.vibratoRate = number(j, key, 0, 100);
  else if (key == "noise")
    v.noise = number(j, key, 0, 1);
  else if (key == "lowpass")
    v.lowpass = number(j, key, 0, 20000);
  else if (key == "volume")
    v.volume = number(j, key, 0, 1);
  else
    return false;
  return true;
}

EffectLayer readLayer(const Json& j) {
  if (!j.is_object()) throw DefinitionError{"a layer is an object, found " + j.dump()};
  EffectLayer layer;
  // The JSON library keeps object keys sorted, so "frequency" comes before "note" whatever their
  // order in the file: a layer with both ends up with the note's pitch.
  for (auto& [key, value] : j.items()) {
    if (readVoiceKey(key, value, layer.voice)) continue;
    if (key == "frequency")
      layer.frequency = number(value, key, 1, 20000);
    else if (key == "note") {
      // -1 sends a value that is not a string down the same error path as a name noteNumber
      // rejects.
      int midi = value.is_string() ? noteNumber(value.get<std::string>()) : -1;
      if (midi < 0) fail(key, value.dump() + " is not a note name such as \"C5\" or \"F#4\"");
      layer.frequency = noteFrequency(midi);
    } else if (key == "hold")
      layer.hold = number(value, key, 0, 30);
    else if (key == "delay")
      layer.delay = number(value, key, 0, 30);
    else
      fail(key, "unknown field");
  }
  return layer;
}

SoundEffect readEffect(const Json& j) {
  if (!j.is_object()) throw DefinitionError{"an effect is an object, found " + j.dump()};
  SoundEffect effect;
  // Two forms are accepted: an object with "layers", or a bare layer such as {"wave": "sine",
  // "note": "A4"}, which becomes an effect of one layer.
  if (j.contains("layers")) {
    for (auto& [key, value] : j.items()) {
      if (key == "layers") {
        if (!value.is_array() || value.empty()) fail(key, "expected a list of layers");
        // An error in one layer drops the whole effect, as nothing catches it before readSection.
        for (const Json& l : value) effect.layers.push_back(readLayer(l));
      } else if (key == "loop") {
        if (!value.is_boolean()) fail(key, "expected true or false");
        effect.loop = value.get<bool>();
      } else if (key == "length")
        effect.length = number(value, key, 0.01f, 60);
      else
        fail(key, "unknown field (an effect with layers has layers, loop and length)");
    }
  } else {
    // Tested ahead of readLayer, which would refuse these keys as merely unknown. Even "loop":
    // false fails here.
    Json layer = j;
    for (const char* k : {"loop", "length"})
      if (layer.contains(k)) fail(k, "only effects with layers loop");
    effect.layers.push_back(readLayer(layer));
  }
  // Waits until all keys are read, so their order does not matter. A given length is at least
  // 0.01, so 0 here means it was left out.
  if (effect.loop && effect.length <= 0) fail("length", "a looping effect needs its length in seconds");
  return effect;
}

MusicTrack readTrack(const Json& j) {
  if (!j.is_object()) throw DefinitionError{"a track is an object, found " + j.dump()};
  MusicTrack track;
  std::string notes;
  // Tells a missing "notes" key from an empty string, so each gets its own message.
  bool hasNotes = false;
  for (auto& [key, value] : j.items()) {
    if (readVoiceKey(key, value, track.voice)) continue;
    if (key != "notes") fail(key, "unknown field");
    hasNotes = true;
    if (value.is_string())
      notes = value.get<std::string>();
    else if (value.is_array()) {
      for (const Json& line : value) {
        if (!line.is_string()) fail(key, "expected lines of notes, found " + line.dump());
        // The space keeps the end of one line from running into the start of the next: "C4 E4" and
        // "G4" become "C4 E4 G4 ".
        notes += line.get<std::string>() + " ";
      }
    } else
      fail(key, "expected a string or a list of strings");
  }
  if (!hasNotes) fail("notes", "a track needs its notes");
  // parseNotes fills the track and returns an empty string on success, otherwise the reason.
  if (auto err = parseNotes(notes, track); !err.empty()) fail("notes", err);
  // readMusic divides by this count, so a track without steps must not get through.
  if (track.steps == 0) fail("notes", "no steps");
  return track;
}

MusicPattern readMusic(const Json& j) {
  if (!j.is_object()) throw DefinitionError{"a tune is an object, found " + j.dump()};
  MusicPattern m;
  for (auto& [key, value] : j.items()) {
    if (key == "tempo")
      m.tempo = number(value, key, 20, 400);
    else if (key == "stepsPerBeat")
      m.stepsPerBeat = static_cast<int>(number(value, key, 1, 16));
    else if (key == "tracks") {
      if (!value.is_array() || value.empty()) fail(key, "expected a list of tracks");
      for (const Json& t : value) m.tracks.push_back(readTrack(t));
    } else
      fail(key, "unknown field");
  }
  if (m.tracks.empty()) fail("tracks", "a tune needs tracks");
  // Each track must fit a whole number of times into the tune. With a longest track of 64 steps,
  // 16 passes, while 24 fails because 64 % 24 is 16.
  for (size_t i = 0; i < m.tracks.size(); ++i)
    if (m.steps() % m.tracks[i].steps != 0)
      fail("tracks", "track " + std::to_string(i + 1) + " has " + std::to_string(m.tracks[i].steps) +
                         " steps, which does not divide the longest track's " + std::to_string(m.steps()));
  return m;
}

// 1-based line and column of a byte offset, for parse errors.
std::string lineAndColumn(std::string_view text, size_t byte) {
  // Columns count bytes, so an accented letter in UTF-8 takes two. In "{", a newline and "  x",
  // offset 4 is the x and gives 2:3.
  int line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line, column = 1;
    else
      ++column;
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

template <class T, class Reader>
int readSection(const Json& doc, const char* section, const std::string& source,
                std::map<std::string, T>& into, Reader reader) {
  // Both sections are optional, so a missing one is no error.
  if (!doc.contains(section)) return 0;
  const Json& defs = doc[section];
  if (!defs.is_object()) {
    logError(source + ": '" + section + "' is an object of named definitions");
    return 1;
  }
  int errors = 0;
  for (auto& [name, def] : defs.items()) {
    try {
      // The reader runs before into[name] makes an entry, so a failed definition adds none and
      // leaves an earlier one of that name as it was. A good one replaces it.
      into[name] = reader(def);
    } catch (const DefinitionError& e) {
      logError(source + ": " + section + " '" + name + "': " + e.text);
      ++errors;
    }
  }
  return errors;
}
}  // namespace

int parseSoundText(std::string_view text, const std::string& source, SoundDefinitions& into) {
  Json doc;
  try {
    // parse_error derives from Json::exception, so its handler has to come first to get the byte
    // position.
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The library counts bytes from 1 and lineAndColumn from 0; a position of 0 stays 0 instead of
    // wrapping round.
    logError(source + ":" + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) +
             ": malformed JSON: " + e.what());
    return 1;
  } catch (const Json::exception& e) {  // a number beyond the double range
    logError(source + ": unreadable JSON: " + e.what());
    return 1;
  }
  if (!doc.is_object()) {
    logError(source + ": a sound file is {\"effects\": {...}, \"music\": {...}}");
    return 1;
  }
  int errors = 0;
  // An unknown section adds to the error count but does not stop the known ones from being read.
  for (auto& [key, value] : doc.items())
    if (key != "effects" && key != "music") {
      logError(source + ": unknown section '" + key + "' (effects or music)");
      ++errors;
    }
  errors += readSection(doc, "effects", source, into.effects, readEffect);
  errors += readSection(doc, "music", source, into.music, readMusic);
  return errors;
}

// A file that can't be read counts as one error and leaves `into` untouched. The path also serves
// as the source name in log lines.
int readSoundFile(const std::string& path, SoundDefinitions& into) {
  std::optional<std::string> text = readWholeFileOrLog(path);
  if (!text) return 1;
  return parseSoundText(*text, path, into);
}

}  // namespace engine
