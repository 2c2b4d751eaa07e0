/*
 * Keeps one record for each voice started and does not remove it when the voice stops. That lets
 * an id lead straight to its record, and lets a test look at sounds long over. Updates and stops
 * pass through a check that the voice is still playing, while play() also returns stopped ones.
 */
#include "engine/audio/null_audio_backend.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

VoiceId NullAudioBackend::start(const VoiceStart& voice) {
  Play p;
  p.voice = VoiceId(plays_.size() + 1);
  // The clip's name and the source's path are copied as text, so the record can be read after
  // either is gone.
  p.clip = voice.clip ? voice.clip->name : std::string();
  if (voice.source) {
    p.source = voice.source->object().path();
    p.sourceRef = const_cast<AudioSource*>(voice.source);
  }
  p.loop = voice.loop;
  p.oneShot = voice.oneShot;
  p.time = voice.time;
  p.mix = voice.mix;
  plays_.push_back(std::move(p));
  return plays_.back().voice;
}

NullAudioBackend::Play* NullAudioBackend::find(VoiceId voice, const char* operation) {
  // Testing for 0 first keeps voice - 1 from wrapping round. A second stop of the same voice ends
  // up here too.
  if (voice == 0 || voice > plays_.size() || plays_[voice - 1].stopped) {
    // The model broke its contract with the device; a real channel would be misused here.
    logError(std::string("null audio backend: ") + operation + " of voice " + std::to_string(voice) +
             ", which is not playing");
    return nullptr;
  }
  return &plays_[voice - 1];
}

void NullAudioBackend::update(VoiceId voice, const VoiceMix& mix) {
  if (Play* p = find(voice, "update")) p->mix = mix;
}

void NullAudioBackend::stop(VoiceId voice) {
  if (Play* p = find(voice, "stop")) p->stopped = true;
}

// The pointer leads into the vector, so the next start() may invalidate it.
const NullAudioBackend::Play* NullAudioBackend::play(VoiceId voice) const {
  return voice >= 1 && voice <= plays_.size() ? &plays_[voice - 1] : nullptr;
}

int NullAudioBackend::playingCount() const {
  return int(std::count_if(plays_.begin(), plays_.end(), [](const Play& p) { return !p.stopped; }));
}

}  // namespace engine
