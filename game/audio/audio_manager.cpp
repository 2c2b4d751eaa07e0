#include "game/audio/audio_manager.hpp"

#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"
#include "game/state/stored_limits.hpp"

namespace Velbrin {
using engine::settings;

namespace {
// Before the first run has stored its default the volume is that default, full: a level started
// directly, or Home on the first run, is not silent.
// A slider value is 0 to 1; another stored one (a negative volume has no level) is brought back once.
float storedVolume(const engine::Engine& e) {
  return StoredLimits::storedFloat(settings(e), PlayerPrefs_TAG::TAG_VOLUME, 1.0f, 0.0f, 1.0f);
}
float storedSfxVolume(const engine::Engine& e) {
  return StoredLimits::storedFloat(settings(e), PlayerPrefs_TAG::TAG_SFX_VOLUME, 1.0f, 0.0f, 1.0f);
}
float decibels(float sliderValue) { return 20.0f * std::log10(sliderValue); }
}  // namespace

void AudioManager::onCreate() {
  claimPersistentInstance(this, instance);
  // The scene's sound players take the volume on their creation, before this one starts.
  if (instance.get() != this) return;
  Volume = storedVolume(engine());
  SetVolume(Volume);
  SetSfxVolume(storedSfxVolume(engine()));
}

void AudioManager::onStart() {
  Volume = storedVolume(engine());
  SetVolume(Volume);
  SetSfxVolume(storedSfxVolume(engine()));
}

void AudioManager::update() {
  if (scenes().isLoaded("home")) Volume = storedVolume(engine());
}

void AudioManager::SetVolume(float sliderValue) {
  // A volume of 0 is minus infinity decibels: the mixer takes that as silence.
  if (audioMixer) audioMixer->setFloat(Exspose_name, decibels(sliderValue));
  else engine::logError("AudioManager: no audio mixer set");
  settings(engine()).setFloat(PlayerPrefs_TAG::TAG_VOLUME, sliderValue);
}

void AudioManager::SetSfxVolume(float sliderValue) {
  SfxVolume = sliderValue;
  if (audioMixer) audioMixer->setFloat(kEffectsParameter, decibels(sliderValue));
  settings(engine()).setFloat(PlayerPrefs_TAG::TAG_SFX_VOLUME, sliderValue);
}

engine::AudioMixerGroup* AudioManager::effectsGroup() { return engine::AudioMixers::findGroup("AudioMixer/Effects"); }

void AudioManager::setDefaultVolume() { settings(engine()).setFloat(PlayerPrefs_TAG::TAG_VOLUME, 1.0f); }

void AudioManager::describe(engine::TypeBuilder<AudioManager>& type) {
  ENGINE_FIELDS(type, audioMixer);
}

}  // namespace Velbrin
