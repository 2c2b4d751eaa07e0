#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Collider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A gold coin thrown out by a defeated enemy: it pops up, stops after 2 seconds and vanishes
// after 5 unless the hero takes it first (+1 gold).
class RewardCoin : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<RewardCoin>& type);
  engine::Ref<engine::Object> effectCoin;  // sparkle on collection
  const engine::AudioClip* coin = nullptr;

  static constexpr float kLifetime = 5;
  static constexpr float kStopAfter = 2;

  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine pop();
  bool collected_ = false;
};

}  // namespace Velbrin
