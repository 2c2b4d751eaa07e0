#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"

namespace engine {

// No sound at all: keeps the state of every voice and a record of what played, for headless runs
// and tests.
class NullAudioBackend : public AudioBackend {
 public:
  struct Play {
    VoiceId voice = 0;
    std::string clip;    // the clip's name
    std::string source;  // path of the source's object; empty without a source
    Ref<AudioSource> sourceRef;
    bool loop = false;
    bool oneShot = false;
    double time = 0;  // audio clock at the start
    VoiceMix mix;     // the latest mix (at the start, then as updated)
    bool stopped = false;
  };

  VoiceId start(const VoiceStart& voice) override;
  void update(VoiceId voice, const VoiceMix& mix) override;
  void stop(VoiceId voice) override;

  // Every voice started, in order; a voice's id is its position + 1.
  const std::vector<Play>& plays() const { return plays_; }
  const Play* play(VoiceId voice) const;
  int playingCount() const;  // started and not stopped

 private:
  Play* find(VoiceId voice, const char* operation);
  std::vector<Play> plays_;
};

}  // namespace engine
