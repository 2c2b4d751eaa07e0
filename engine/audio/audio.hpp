#pragma once
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace engine {

// The audio model: the voices of every source, their time, and the listener (a volume over all
// sound and a pause of all sound). Time is the real clock, so sounds run on at a time scale of 0;
// the game holds them with the listener's pause. The backend outlives the Audio.
class Audio : public Subsystem {
 public:
  Audio(const Engine& engine, AudioBackend& backend);
  ~Audio() override;  // stops every voice
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  AudioBackend& backend() { return backend_; }

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);  // linear, clamped to 0..1
  bool listenerPaused() const { return listenerPaused_; }
  void setListenerPaused(bool paused);

  // At the start of each frame: the real time since the last frame passes for the voices that
  // sound, finished ones end, and changed volumes (sources, mixer groups) reach the backend.
  void beginFrame() override;
  // Passes changed volumes, pitches and pauses to the backend now.
  void refresh();

  double clock() const;  // the audio clock: the engine's real time

 private:
  friend class AudioSource;
  struct Voice {
    VoiceId id = 0;
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    float volumeScale = 1;
    bool oneShot = false;
    bool loop = false;
    double position = 0;  // seconds into the clip
    VoiceMix mix;
  };
  void start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
  void stopVoices(const AudioSource& source, bool oneShotsToo);
  bool playing(const AudioSource& source) const;
  VoiceMix mixOf(const AudioSource& source, float volumeScale) const;
  void end(size_t index);

  const Engine& engine_;
  AudioBackend& backend_;
  std::vector<Voice> voices_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  double lastClock_ = 0;
};

// The listener of the engine's Audio, as the game reaches it. Without an Audio: volume 1, not
// paused, and setting does nothing.
class AudioListener {
 public:
  static float volume(const Engine& engine);
  static void setVolume(const Engine& engine, float volume);
  static bool paused(const Engine& engine);
  static void setPaused(const Engine& engine, bool paused);
};

}  // namespace engine
