#pragma once
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/synth/sample_buffer.hpp"
#include "engine/synth/sound_file.hpp"

namespace engine {

// The game's sounds, made at start-up: every *.json of a folder (content/sounds) is read, each
// effect and tune synthesised and added to AudioClips under its name. Returns the number of
// errors logged; a faulty definition is left out and the rest still load.
int loadSoundFolder(const std::string& dir, int sampleRate = 44100);
// Synthesises what `defs` holds into AudioClips.
void addSoundClips(const SoundDefinitions& defs, int sampleRate = 44100);

AudioClip toAudioClip(std::string name, SampleBuffer buffer);

}  // namespace engine
