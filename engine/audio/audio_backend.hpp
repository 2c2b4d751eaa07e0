#pragma once
#include <cstdint>

namespace engine {

struct AudioClip;
class AudioSource;

// A sound playing on the output: a mixer channel on a device. 0 is no voice.
using VoiceId = uint32_t;

// How loud, how fast and whether a voice sounds now.
struct VoiceMix {
  float volume = 1;     // linear: source volume × one-shot scale × mixer groups × listener volume
  float pitch = 1;      // playback speed, > 0
  bool paused = false;  // the source or the listener is paused
  bool operator==(const VoiceMix&) const = default;
};

struct VoiceStart {
  const AudioClip* clip = nullptr;      // never null
  const AudioSource* source = nullptr;  // who plays it, for records; not to be kept
  bool loop = false;
  bool oneShot = false;  // played over the source's main clip (playOneShot)
  VoiceMix mix;
  double time = 0;  // the audio clock (real seconds) at the start
};

// The output the audio model drives. The model keeps time and decides when a voice ends; a
// device only makes it heard (one channel per voice; it may stream long clips instead). Every
// voice started is stopped exactly once, whether it still sounds or has ended on its own.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // 0 when the voice cannot play (no free channel); the model then treats it as ended.
  virtual VoiceId start(const VoiceStart& voice) = 0;
  // Called only when the mix of a playing voice changes.
  virtual void update(VoiceId voice, const VoiceMix& mix) = 0;
  virtual void stop(VoiceId voice) = 0;
};

}  // namespace engine
