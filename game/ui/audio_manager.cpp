/*
 * Turns a linear volume into decibels for the mixer and keeps the linear value in the store. At
 * start the stored volume goes through SetVolume, which writes it back as well; update refreshes
 * the Volume member without touching the mixer.
 */
#include "game/ui/audio_manager.hpp"

#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/state/player_prefs_tag.hpp"

namespace Velbrin {
using engine::settings;

void AudioManager::onCreate() { claimPersistentInstance(this, instance); }

void AudioManager::onStart() {
  Volume = settings().getFloat(PlayerPrefs_TAG::TAG_VOLUME);
  SetVolume(Volume);
}

void AudioManager::update() {
  if (engine::scenes().isLoaded("home")) Volume = settings().getFloat(PlayerPrefs_TAG::TAG_VOLUME);
}

// A value of 1 gives 0 dB, 0.1 gives -20 dB. Negative values have no logarithm and must not be
// passed. The value is stored even when no mixer is set.
void AudioManager::SetVolume(float sliderValue) {
  // A volume of 0 is minus infinity decibels: the mixer takes that as silence.
  if (audioMixer) audioMixer->setFloat(Exspose_name, 20.0f * std::log10(sliderValue));
  else engine::logError("AudioManager: no audio mixer set");
  settings().setFloat(PlayerPrefs_TAG::TAG_VOLUME, sliderValue);
}

// Changes the store alone; the mixer keeps its level until SetVolume runs.
void AudioManager::setDefaultVolume() { settings().setFloat(PlayerPrefs_TAG::TAG_VOLUME, 1.0f); }

void AudioManager::describe(engine::TypeBuilder<AudioManager>& type) {
  ENGINE_FIELDS(type, audioMixer);
}

}  // namespace Velbrin
