#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// A source may play before its own onCreate (a behaviour created earlier in the same scene load
// starts it), so this asks for an enabled source on an active object rather than a live one.
bool AudioSource::canPlay() const {
  if (isDestroyed()) return false;
  if (!enabled() || !object().activeInHierarchy()) {
    logWarning("audio source on '" + object().path() + "' is disabled and cannot play");
    return false;
  }
  return engine().get<Audio>() != nullptr;
}

void AudioSource::play() {
  if (!clip || !canPlay()) return;
  Audio& a = *engine().get<Audio>();
  paused_ = false;
  a.stopVoices(*this, false);
  a.start(*this, *clip, 1, false);
  a.refresh();  // one-shots held by a pause sound again
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot) {
    logWarning("audio source on '" + object().path() + "': playOneShot without a clip");
    return;
  }
  if (canPlay()) engine().get<Audio>()->start(*this, *oneShot, volumeScale, true);
}

void AudioSource::stop() {
  paused_ = false;
  if (Audio* a = engine().get<Audio>()) a->stopVoices(*this, true);
}

void AudioSource::pause() {
  paused_ = true;
  if (Audio* a = engine().get<Audio>()) a->refresh();
}

void AudioSource::unpause() {
  paused_ = false;
  if (Audio* a = engine().get<Audio>()) a->refresh();
}

bool AudioSource::isPlaying() const {
  Audio* a = engine().get<Audio>();
  return !paused_ && a && a->playing(*this);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip && !isPlaying()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
  ENGINE_FIELDS(type, clip, volume, pitch, loop, playOnAwake, output);
  ENGINE_OPS(type, play, stop, pause, unpause);
}

}  // namespace engine
