/*
 * Takes an ammunition pack from touch to payout. onTriggerEnter sets gotoTarget, update then flies
 * the pack until flyToCounter reports arrival, and onDestroy adds the shurikens. Since the payout
 * hangs on gotoTarget rather than arrived_, a pack removed in mid-flight pays too.
 */
#include "game/level/pickups/setting_item_shuriken.hpp"

#include <string>

#include "engine/anim/particle_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/fly_to_counter.hpp"
#include "game/level/pickups/hero_touch.hpp"

namespace Velbrin {
using namespace engine;

void SettingItemShuriken::onStart() {
  particle = object().getComponentInChildren<ParticleSystem>(true);
  targetPeluru = findWithTag("targetPeluru");
}

void SettingItemShuriken::onTriggerEnter(Collider& other) {
  const double now = gameTime().time;
  if (gotoTarget || !touchedByHeroLayer(other) || now <= delay) return;
  SfxManager::PlaySfx(item_peluru_sound);
  if (textShuriken) {
    if (auto* text = textShuriken->getComponentInChildren<TextMesh>(true)) {
      text->text = "Shuriken +" + std::to_string(kShurikens);
      text->fontSize = 15;
    }
    instantiate(*textShuriken, object().position());
  }
  gotoTarget = true;
  delay = now + 0.5;
  // flyToCounter hides sprites only, so the glow is removed here, before the flight.
  if (particle) destroy(particle.get());
}

void SettingItemShuriken::update() {
  // The pack outlives its arrival by 0.1 s; arrived_ keeps that time from moving it or scheduling
  // its removal again.
  if (!gotoTarget || arrived_) return;
  if (flyToCounter(object(), targetPeluru, kFlySpeed, kFlyingScale, 0.7f)) {
    arrived_ = true;
    destroy(&object(), 0.1f);
  }
}

void SettingItemShuriken::onDestroy() {
  // Only a collected pack pays out; leaving the level removes the others too.
  if (gotoTarget) GameManager::setPeluru(GameManager::Peluru() + kShurikens);
}

void SettingItemShuriken::describe(engine::TypeBuilder<SettingItemShuriken>& type) {
  ENGINE_FIELDS(type, textShuriken, item_peluru_sound);
}

}  // namespace Velbrin
