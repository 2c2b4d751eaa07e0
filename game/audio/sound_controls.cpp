/*
 * Connects the interface's sound controls to two separate volumes: sliders go through the audio
 * manager, which stores what they set, while the on/off toggle changes the audio listener
 * directly. Menu music and interface sounds are claimed as static instances on creation, and the
 * static music calls skip the music while there is none.
 */
#include "game/audio/sound_controls.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {
using namespace engine;

void VolumeController::onStart() {
  slider = getComponent<Slider>();
  if (slider && AudioManager::instance)
    slider->setValue(soundEffects ? AudioManager::instance->SfxVolume : AudioManager::instance->Volume);
}

void VolumeController::SetLevel(float sliderValue) {
  if (!AudioManager::instance) return;
  if (soundEffects) AudioManager::instance->SetSfxVolume(sliderValue);
  else AudioManager::instance->SetVolume(sliderValue);
}

void SoundBackgroundManager::onCreate() { claimPersistentInstance(this, instance); }

void SoundBackgroundManager::onStart() {
  bgMusik = getComponent<AudioSource>();
  if (bgMusik) bgMusik->play();
}

void SoundBackgroundManager::PauseBgMenu() {
  if (instance && instance->bgMusik) instance->bgMusik->pause();
}

void SoundBackgroundManager::UnpauseBGMenu() { resumeMenu(engine()); }

// The listener's pause and the music's own pause are separate, so both are lifted. The listener is
// released even when there is no menu music.
void SoundBackgroundManager::resumeMenu(engine::Engine& e) {
  AudioListener::setPaused(e, false);
  if (instance && instance->bgMusik) instance->bgMusik->unpause();
}

void SettingBtnSound::update() {
  if (!toggle) return;
  // Exactly 1 or 0, the values ToggleMusic sets, choose a picture; a volume between them leaves
  // the picture as it is.
  if (AudioListener::volume(engine()) == 1) toggle->sprite = on;
  else if (AudioListener::volume(engine()) == 0) toggle->sprite = off;
}

void SettingBtnSound::ToggleMusic() {
  // Picture and volume follow the value before the flip: with music true, a press shows off and
  // sets 0; the next shows on and sets 1.
  const bool was = music;
  music = !music;
  if (toggle) toggle->sprite = was ? off : on;
  AudioListener::setVolume(engine(), was ? 0.0f : 1.0f);
}

void AudioForCanvas::onCreate() {
  claimSceneInstance(this, instance);
  if (!audioSource) audioSource = getComponent<AudioSource>();
}

void AudioForCanvas::playAudio(int id) {
  // With two clips, ids 0 and 1 pass while -1 and 2 are logged. A missing audio source is logged
  // the same way.
  if (id < 0 || id >= static_cast<int>(audioClip.size()) || !audioSource) {
    logError("AudioForCanvas: no interface sound " + std::to_string(id));
    return;
  }
  audioSource->playOneShot(audioClip[id]);
}

void VolumeController::describe(engine::TypeBuilder<VolumeController>& type) {
  ENGINE_FIELDS(type, soundEffects);
  ENGINE_OPS(type, SetLevel);
}

void SoundBackgroundManager::describe(engine::TypeBuilder<SoundBackgroundManager>& type) {
  ENGINE_OPS(type, PauseBgMenu, UnpauseBGMenu);
}

void SettingBtnSound::describe(engine::TypeBuilder<SettingBtnSound>& type) {
  ENGINE_FIELDS(type, toggle, on, off);
  ENGINE_OPS(type, ToggleMusic);
}

void AudioForCanvas::describe(engine::TypeBuilder<AudioForCanvas>& type) {
  ENGINE_FIELDS(type, audioClip, audioSource);
  ENGINE_OPS(type, playAudio);
}

}  // namespace Velbrin
