#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {
class AudioSource;
class Image;
class Slider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A volume slider: shows the stored volume and passes changes to the audio manager; the music's,
// or with `soundEffects` set the sound effects'.
class VolumeController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<VolumeController>& type);
  engine::Ref<engine::Slider> slider;
  bool soundEffects = false;
  void onStart() override;
  void SetLevel(float sliderValue);
};

// The menu music, playing across the menu scenes. Persistent.
class SoundBackgroundManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SoundBackgroundManager>& type);
  static inline engine::Ref<SoundBackgroundManager> instance;
  engine::Ref<engine::AudioSource> bgMusik;

  void onCreate() override;
  void onStart() override;
  static void PauseBgMenu();
  void UnpauseBGMenu();  // the operation: resumeMenu on this behaviour's engine
  // The listener's pause lifted and the menu music on again, from code that holds the engine.
  static void resumeMenu(engine::Engine& e);
};

// The sound on / off toggle: the listener's volume 1 or 0, for this run of the app.
class SettingBtnSound : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SettingBtnSound>& type);
  engine::Ref<engine::Image> toggle;
  std::string on, off;  // the toggle's two pictures (sprite frames)
  bool music = true;

  void update() override;
  void ToggleMusic();
};

// The interface sounds of the shop and reward screens: 0 success, 1 failure.
class AudioForCanvas : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AudioForCanvas>& type);
  static inline engine::Ref<AudioForCanvas> instance;
  std::vector<const engine::AudioClip*> audioClip;
  engine::Ref<engine::AudioSource> audioSource;

  void onCreate() override;
  void playAudio(int id);
};

}  // namespace Velbrin
