#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class AudioMixer;
}

namespace Velbrin {

// The stored music volume and the mixer's exposed "MusicVol" parameter. Persistent.
class AudioManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AudioManager>& type);
  static inline engine::Ref<AudioManager> instance;
  static constexpr const char* Exspose_name = "MusicVol";

  engine::AudioMixer* audioMixer = nullptr;  // the game's mixer, named in the scene
  float Volume = 0;

  void onCreate() override;
  void onStart() override;
  void update() override;
  // Sets "MusicVol" to 20·log10(sliderValue) dB and stores the value under "VOLUME".
  void SetVolume(float sliderValue);
  void setDefaultVolume();
};

}  // namespace Velbrin
