#include "game/audio/sfx_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void SfxManager::onCreate() {
  claimSceneInstance(this, i);
  volume = AudioManager::instance ? AudioManager::instance->Volume : 1.0f;
  // The music skips the mixer: the stored music volume is its linear volume. The effects play
  // through the mixer's effects group, whose volume is the effects slider's.
  auto* music = object().addComponent<engine::AudioSource>();
  music->clip = bg_musik;
  music->volume = volume;
  music->loop = true;
  music->playOnAwake = false;
  music->play();
  bgm_source = music;
  auto* effects = object().addComponent<engine::AudioSource>();
  effects->volume = 1;
  effects->output = AudioManager::effectsGroup();
  effects->loop = false;
  effects->playOnAwake = false;
  source = effects;
}

void SfxManager::onStart() { engine::AudioListener::setPaused(engine(), false); }

void SfxManager::PlaySfx(const engine::AudioClip* clip) {
  if (!clip) {
    engine::log("There are no audio file to play");
    return;
  }
  if (!i || !i->source) return;
  // The effects share one source, so a pitch set on it earlier would otherwise carry over to this
  // sound.
  i->source->pitch = 1;
  i->source->playOneShot(clip, 1);
}

void SfxManager::StopBGMSound() {
  if (i && i->bgm_source && i->bgm_source->isPlaying()) i->bgm_source->stop();
}

void SfxManager::describe(engine::TypeBuilder<SfxManager>& type) {
  ENGINE_FIELDS(type, bg_musik);
}

}  // namespace Velbrin
