#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class AudioMixer;
struct AudioMixerGroup;
}

namespace Velbrin {

// The stored music and sound-effect volumes and the mixer's exposed "MusicVol" and "SfxVol"
// parameters. Persistent.
class AudioManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AudioManager>& type);
  static inline engine::Ref<AudioManager> instance;
  static constexpr const char* Exspose_name = "MusicVol";
  static constexpr const char* kEffectsParameter = "SfxVol";
  // The group every sound effect plays through ("AudioMixer/Effects"); null before the mixer exists.
  static engine::AudioMixerGroup* effectsGroup();

  engine::AudioMixer* audioMixer = nullptr;  // the game's mixer, named in the scene
  float Volume = 0;
  float SfxVolume = 1;

  void onCreate() override;
  void onStart() override;
  void update() override;
  // Sets "MusicVol" to 20·log10(sliderValue) dB and stores the value under "VOLUME".
  void SetVolume(float sliderValue);
  void setDefaultVolume();
  // Sets "SfxVol" the same way and stores the value under "SFX_VOLUME".
  void SetSfxVolume(float sliderValue);
};

}  // namespace Velbrin
