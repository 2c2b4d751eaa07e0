/*
 * Registers sounds as clips whose length is known now and whose samples are made later.
 * loadSoundFolder reads the files in order, merges them into one set of definitions and hands that
 * to addSoundClips. Each clip carries its own copy of its definition, which synthesize or
 * renderMusic turns into samples on demand.
 */
#include "engine/synth/sound_bank.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

// Takes over the buffer's samples without copying them; its loop flag is not carried into the
// clip.
AudioClip toAudioClip(std::string name, SampleBuffer buffer) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = buffer.sampleRate;
  clip.channels = 1;
  clip.samples = std::move(buffer.samples);
  return clip;
}

namespace {
// A clip whose samples are synthesised the first time it is played; its length is known at once.
AudioClip deferredClip(std::string name, int sampleRate, double seconds, std::function<SampleBuffer()> make) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = sampleRate;
  clip.channels = 1;
  clip.lengthSeconds = seconds;
  clip.makeSamples = [make = std::move(make)] { return make().samples; };
  return clip;
}
}  // namespace

void addSoundClips(const SoundDefinitions& defs, int sampleRate) {
  for (const auto& [name, effect] : defs.effects) {
    // Rounds up to whole samples exactly as synthesize sizes its buffer, so the announced length
    // matches the samples made later.
    const double seconds = static_cast<double>(std::ceil(effectLength(effect) * sampleRate)) / sampleRate;
    // The definition is captured by value because defs may be gone when the clip is first played:
    // loadSoundFolder passes a local.
    AudioClips::add(deferredClip(name, sampleRate, seconds,
                                 [effect = effect, sampleRate] { return synthesize(effect, sampleRate); }));
  }
  for (const auto& [name, tune] : defs.music) {
    const double seconds = std::llround(tune.steps() * static_cast<double>(tune.stepSeconds()) * sampleRate) /
                           static_cast<double>(sampleRate);
    AudioClips::add(deferredClip(name, sampleRate, seconds,
                                 [tune = tune, sampleRate] { return renderMusic(tune, sampleRate); }));
  }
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
  // Directory order is unspecified and the first definition of a name wins, so sorting keeps the
  // winner the same on every machine.
  std::sort(files.begin(), files.end());
  int errors = 0;
  SoundDefinitions defs;
  for (const fs::path& f : files) {
    SoundDefinitions one;
    errors += readSoundFile(f.string(), one);
    auto merge = [&](const auto& from, auto& into) {
      for (const auto& [name, def] : from) {
        // Effects and tunes share one set of clip names, so both maps are checked whichever kind
        // is being merged.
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
