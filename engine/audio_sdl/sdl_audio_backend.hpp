#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {
struct MixerLibrary;

// Plays the audio model's voices on the sound device with SDL_mixer: one mixer channel a voice,
// each clip converted once to the device's format and kept as a chunk. Music is a looping voice
// like any other. A pitch other than 1 resamples the clip when the voice starts.
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Opens the default device; false with a log line when there is none (use the null backend).
  bool open(int sampleRate = 44100, int channels = 32);
  bool isOpen() const { return open_; }

  VoiceId start(const VoiceStart& voice) override;
  void update(VoiceId voice, const VoiceMix& mix) override;
  void stop(VoiceId voice) override;

  // The mixer channel of a voice still sounding, or -1.
  int channelOf(VoiceId voice) const;

 private:
  struct Chunk {
    std::vector<Uint8> bytes;  // the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    const float* source = nullptr;  // the clip's samples when converted, to notice a replaced clip
    size_t sourceSize = 0;
  };
  Mix_Chunk* chunkFor(const AudioClip& clip, float pitch);
  void applyMix(int channel, const VoiceMix& mix);

  const MixerLibrary* mixer_ = nullptr;  // opened with the device
  bool open_ = false;
  bool startedAudio_ = false;
  int deviceRate_ = 0, deviceChannels_ = 0;
  Uint16 deviceFormat_ = 0;
  std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Chunk>> chunks_;  // by clip and pitch in 1/100
  std::vector<VoiceId> channelVoice_;  // the voice each channel was last given
  std::map<VoiceId, int> voiceChannel_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
