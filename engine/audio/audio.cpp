/*
 * Keeps a list of sounding voices and mirrors it to the backend. start() adds a voice with its
 * first mix, beginFrame() advances positions by real time and ends voices that are done, and
 * refresh() sends the mixes that changed. Voices leave the list through end(), which stops them on
 * the backend too; the destructor stops whatever remains.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"

namespace engine {
namespace {
constexpr float kMinPitch = 0.01f;
}  // namespace

Audio::Audio(const Engine& engine, AudioBackend& backend)
    : Subsystem(FrameSlot::Audio), engine_(engine), backend_(backend) {
  // Time before the Audio existed must not count towards the first frame.
  lastClock_ = clock();
}

Audio::~Audio() {
  for (const Voice& v : voices_) backend_.stop(v.id);
}

double Audio::clock() const { return engine_.time().realTime; }

void Audio::setListenerVolume(float volume) {
  // NaN is handled apart because clamp would let it through.
  listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  refresh();
}

void Audio::setListenerPaused(bool paused) {
  listenerPaused_ = paused;
  refresh();
}

VoiceMix Audio::mixOf(const AudioSource& source, float volumeScale) const {
  VoiceMix m;
  m.volume = std::max(source.volume, 0.0f) * std::max(volumeScale, 0.0f) * listenerVolume_;
  if (source.output) m.volume *= source.output->gain();
  // The backend expects a pitch above zero, so zero and negative pitches become kMinPitch.
  m.pitch = std::isnan(source.pitch) ? 1.0f : std::max(source.pitch, kMinPitch);
  m.paused = source.paused_ || listenerPaused_;
  return m;
}

void Audio::start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
  Voice v;
  v.source = &source;
  v.clip = &clip;
  v.volumeScale = volumeScale;
  v.oneShot = oneShot;
  // A one-shot never loops, whatever the source says, so it ends by itself.
  v.loop = !oneShot && source.loop;
  v.mix = mixOf(source, volumeScale);
  v.id = backend_.start(VoiceStart{&clip, &source, v.loop, oneShot, v.mix, clock()});
  // A voice the backend refused is not kept, so playing() does not report it.
  if (v.id != 0) voices_.push_back(std::move(v));
}

// Later voices move down one place, so loops that call this must not advance their index.
void Audio::end(size_t index) {
  backend_.stop(voices_[index].id);
  voices_.erase(voices_.begin() + std::ptrdiff_t(index));
}

void Audio::stopVoices(const AudioSource& source, bool oneShotsToo) {
  for (size_t i = 0; i < voices_.size();) {
    const Voice& v = voices_[i];
    if (v.source == &source && (oneShotsToo || !v.oneShot))
      end(i);
    else
      ++i;
  }
}

bool Audio::playing(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source; });
}

void Audio::beginFrame() {
  double now = clock();
  // A clock that steps back counts as no time passed.
  double elapsed = std::max(0.0, now - lastClock_);
  lastClock_ = now;
  for (size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    if (!v.source) {  // removed without being disabled first
      end(i);
      continue;
    }
    // Position is in clip seconds: 0.5 s of real time at pitch 2 moves it by 1. Paused voices stay
    // where they are.
    if (!v.mix.paused) v.position += elapsed * v.mix.pitch;
    double length = v.clip->length();
    if (v.loop) {
      // The remainder carries over, even when one frame spans several loops. A clip of zero length
      // is left out, as fmod by zero gives NaN.
      if (length > 0) v.position = std::fmod(v.position, length);
    } else if (v.position >= length) {
      end(i);
      continue;
    }
    ++i;
  }
  // Runs after finished voices are gone, so they get no further updates.
  refresh();
}

void Audio::refresh() {
  for (Voice& v : voices_) {
    const AudioSource* s = v.source.get();
    // A voice whose source is gone has nothing to mix from; beginFrame() ends it.
    if (!s) continue;
    VoiceMix m = mixOf(*s, v.volumeScale);
    if (m == v.mix) continue;
    v.mix = m;
    backend_.update(v.id, m);
  }
}

float AudioListener::volume(const Engine& engine) {
  const Audio* a = engine.get<Audio>();
  return a ? a->listenerVolume() : 1.0f;
}
void AudioListener::setVolume(const Engine& engine, float volume) {
  if (Audio* a = engine.get<Audio>()) a->setListenerVolume(volume);
}
bool AudioListener::paused(const Engine& engine) {
  const Audio* a = engine.get<Audio>();
  return a && a->listenerPaused();
}
void AudioListener::setPaused(const Engine& engine, bool paused) {
  if (Audio* a = engine.get<Audio>()) a->setListenerPaused(paused);
}

}  // namespace engine
