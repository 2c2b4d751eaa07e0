#include "game/level/pickups/setting_coin.hpp"

#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/hero_touch.hpp"

namespace Velbrin {
using namespace engine;

void SettingCoin::onCreate() { targetCoin = findWithTag("targetCoin"); }

void SettingCoin::onStart() { LastTransform = object().position(); }

void SettingCoin::onTriggerEnter(Collider& other) {
  // A flying coin is already counted; the hero's other colliders must not count it again.
  if (gotoTarget || !touchedByHeroTag(other)) return;
  GameManager::setGold(GameManager::Gold() + 1);
  SfxManager::PlaySfx(item_coin_sound);
  if (efekKoin) instantiate(*efekKoin, LastTransform);
  gotoTarget = true;
}

void SettingCoin::update() {
  if (!gotoTarget) return;
  float distance = 0;
  if (targetCoin) {
    const Vec2 at = object().position();
    const Vec2 target = targetCoin->position();
    distance = Vec2::distance(at, target);
    object().setPosition(moveTowards(at, target, kFlySpeed * gameTime().deltaTime));
    object().setLocalScale(kFlyingScale);
  }
  // Arrived (a long frame may carry it onto the marker, below the window's lower edge).
  if (distance <= 0.5f) {
    for (auto* sprite : object().getComponentsInChildren<SpriteRenderer>(true)) sprite->setEnabled(false);
    destroy(&object());
  }
}

void SettingCoin::describe(engine::TypeBuilder<SettingCoin>& type) {
  ENGINE_FIELDS(type, efekKoin, item_coin_sound);
}

}  // namespace Velbrin
