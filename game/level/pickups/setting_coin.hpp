#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A gold coin placed in the level: touched, it adds 1 gold at once and flies to the display's
// gold counter (the object tagged "targetCoin"), shrinking, and is removed there.
class SettingCoin : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SettingCoin>& type);
  engine::Ref<engine::Object> efekKoin;  // sparkle left where the coin was
  const engine::AudioClip* item_coin_sound = nullptr;
  engine::Ref<engine::Object> targetCoin;
  bool gotoTarget = false;
  engine::Vec2 LastTransform;

  static constexpr float kFlySpeed = 15;  // units per second of game time
  static constexpr engine::Vec2 kFlyingScale{0.12f, 0.12f};

  void onCreate() override;
  void onStart() override;
  void update() override;
  bool placed = false;  // placed in the level (not dropped by a foe): counts for the level's results

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Velbrin
