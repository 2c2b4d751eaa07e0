#include "engine/synth/sound_bank.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

AudioClip toAudioClip(std::string name, SampleBuffer buffer) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = buffer.sampleRate;
  clip.channels = 1;
  clip.samples = std::move(buffer.samples);
  return clip;
}

void addSoundClips(const SoundDefinitions& defs, int sampleRate) {
  for (const auto& [name, effect] : defs.effects) AudioClips::add(toAudioClip(name, synthesize(effect, sampleRate)));
  for (const auto& [name, tune] : defs.music) AudioClips::add(toAudioClip(name, renderMusic(tune, sampleRate)));
}

int loadSoundFolder(const std::string& dir, int sampleRate) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    logError(dir + ": the sound folder is missing");
    return 1;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  int errors = 0;
  SoundDefinitions defs;
  for (const fs::path& f : files) {
    SoundDefinitions one;
    errors += readSoundFile(f.string(), one);
    auto merge = [&](const auto& from, auto& into) {
      for (const auto& [name, def] : from) {
        if (defs.effects.count(name) || defs.music.count(name)) {
          logError(f.string() + ": sound '" + name + "' is defined in an earlier file too");
          ++errors;
        } else {
          into[name] = def;
        }
      }
    };
    merge(one.effects, defs.effects);
    merge(one.music, defs.music);
  }
  addSoundClips(defs, sampleRate);
  return errors;
}

}  // namespace engine
