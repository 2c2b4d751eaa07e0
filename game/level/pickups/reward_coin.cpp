/*
 * Runs a dropped coin from its pop to its removal. Creation schedules the destruction first and
 * then starts the routine that throws and later stops the coin, so an untouched coin still
 * disappears. A touch by the hero ends this early, paying the gold before the object is destroyed.
 */
#include "game/level/pickups/reward_coin.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/hero_touch.hpp"

namespace Velbrin {
using namespace engine;

void RewardCoin::onCreate() {
  destroy(&object(), kLifetime);
  startRoutine(pop());
}

Routine RewardCoin::pop() {
  co_await nextFrame();
  auto* body = getComponent<Rigidbody2D>();
  // Mostly upwards, with up to 0.5 of sideways drift either way, so several coins spread apart.
  if (body) body->setVelocity({Random::range(-0.5f, 0.5f), Random::range(9.0f, 14.0f)});
  co_await seconds(kStopAfter);
  if (body) body->setVelocity({0, 0});
}

void RewardCoin::onTriggerEnter(Collider& other) {
  // The hero's body and sword may touch it in the same step; it counts once.
  if (collected_ || !touchedByHeroTag(other)) return;
  collected_ = true;
  GameManager::setGold(GameManager::Gold() + 1);
  SfxManager::PlaySfx(coin);
  if (effectCoin) instantiate(*effectCoin, object().position());
  destroy(&object());
}

void RewardCoin::describe(engine::TypeBuilder<RewardCoin>& type) { ENGINE_FIELDS(type, effectCoin, coin); }

}  // namespace Velbrin
