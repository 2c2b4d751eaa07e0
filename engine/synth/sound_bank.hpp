#pragma once
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/synth/sample_buffer.hpp"
#include "engine/synth/sound_file.hpp"

namespace engine {

// The game's sounds: every *.json of a folder (content/sounds) is read and each effect and tune
// added to AudioClips under its name, with its length; the samples are synthesised the first time
// the clip is played (AudioClip::pcm). Returns the number of errors logged; a faulty definition
// is left out and the rest still load.
int loadSoundFolder(const std::string& dir, int sampleRate = 44100);
// Adds what `defs` holds to AudioClips, to be synthesised on first use.
void addSoundClips(const SoundDefinitions& defs, int sampleRate = 44100);

AudioClip toAudioClip(std::string name, SampleBuffer buffer);

}  // namespace engine
