#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class ParticleSystem;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// An ammunition pack: collected, it flies to the display's ammunition counter (the object tagged
// "targetPeluru") and gives 10 shurikens when it is removed there.
class SettingItemShuriken : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SettingItemShuriken>& type);
  engine::Ref<engine::Object> textShuriken;  // floating message template (a text mesh inside)
  const engine::AudioClip* item_peluru_sound = nullptr;
  engine::Ref<engine::Object> targetPeluru;
  bool gotoTarget = false;
  engine::Ref<engine::ParticleSystem> particle;  // the pack's glow
  double delay = 0;

  static constexpr int kShurikens = 10;
  static constexpr float kFlySpeed = 15;
  static constexpr engine::Vec2 kFlyingScale{46.652f, 23.715f};

  void onStart() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onDestroy() override;

 private:
  bool arrived_ = false;
};

}  // namespace Velbrin
