#include "game/level/pickups/setting_coin.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/fly_to_counter.hpp"
#include "game/level/pickups/hero_touch.hpp"

namespace Velbrin {
using namespace engine;

void SettingCoin::onCreate() { targetCoin = findWithTag("targetCoin"); }

void SettingCoin::onStart() { LastTransform = object().position(); }

void SettingCoin::onTriggerEnter(Collider& other) {
  // A flying coin is already counted; the hero's other colliders must not count it again.
  if (gotoTarget || !touchedByHeroTag(other)) return;
  GameManager::setGold(GameManager::Gold() + 1);
  if (placed && GameManager::i) ++GameManager::i->coinsTaken;
  SfxManager::PlaySfx(item_coin_sound);
  if (efekKoin) instantiate(*efekKoin, LastTransform);
  gotoTarget = true;
}

void SettingCoin::update() {
  if (!gotoTarget) return;
  // Arrived (a long frame may carry it onto the marker, below the window's lower edge).
  if (flyToCounter(object(), targetCoin, kFlySpeed, kFlyingScale, 0.5f)) destroy(&object());
}

void SettingCoin::describe(engine::TypeBuilder<SettingCoin>& type) {
  ENGINE_FIELDS(type, efekKoin, item_coin_sound);
}

}  // namespace Velbrin
