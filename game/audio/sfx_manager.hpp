#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A level's music and sound effects: two sources made on creation, the music at the stored music
// volume, the effects through the mixer's effects group.
class SfxManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SfxManager>& type);
  static inline engine::Ref<SfxManager> i;

  const engine::AudioClip* bg_musik = nullptr;
  engine::Ref<engine::AudioSource> bgm_source;
  engine::Ref<engine::AudioSource> source;
  float volume = 1;

  void onCreate() override;
  void onStart() override;
  static void PlaySfx(const engine::AudioClip* clip);
  static void StopBGMSound();
};

}  // namespace Velbrin
