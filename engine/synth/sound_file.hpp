#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/synth/music_pattern.hpp"
#include "engine/synth/sound_effect.hpp"

namespace engine {

// The sounds of one file of content/sounds: {"effects": {name: effect}, "music": {name: pattern}}.
// docs/art.md describes the fields.
struct SoundDefinitions {
  std::map<std::string, SoundEffect> effects;
  std::map<std::string, MusicPattern> music;
};

// Reads one file. Each malformed definition is reported with engine::logError (file, name and
// field) and left out; the others are kept. Returns the number of errors.
int readSoundFile(const std::string& path, SoundDefinitions& into);
// The same from text already read; `source` names it in error lines.
int parseSoundText(std::string_view text, const std::string& source, SoundDefinitions& into);

}  // namespace engine
