#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A health pack: +50 health, up to the hero's starting health. The health is granted when the
// collected pack is removed, and not to a hero who died in the meantime.
class SettingItemHp : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SettingItemHp>& type);
  engine::Ref<engine::Object> textHealth;  // floating message template (a text mesh inside)
  const engine::AudioClip* item_hp_sound = nullptr;
  bool give_hp = false;
  double delay = 0;  // game-clock time before which the pack cannot be collected again

  static constexpr int kHealth = 50;

  void onTriggerEnter(engine::Collider& other) override;
  void onDestroy() override;
};

}  // namespace Velbrin
