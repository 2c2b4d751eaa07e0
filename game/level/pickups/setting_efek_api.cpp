/*
 * Turns the hero's touch into one more use of the fire button, then removes the item. onStart
 * fills an empty button reference, which onTriggerEnter uses only to reveal the button; the use is
 * added through a separate lookup by tag.
 */
#include "game/level/pickups/setting_efek_api.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/button_efek_api.hpp"
#include "game/level/pickups/hero_touch.hpp"

namespace Velbrin {
using namespace engine;

void SettingEfekApi::onStart() {
  if (!btnEfekApi && ButtonEfekApi::instance) btnEfekApi = &ButtonEfekApi::instance->object();
  if (!btnEfekApi)
    for (int n = 0; n < 4; ++n) logError("button efek api null");
}

void SettingEfekApi::onTriggerEnter(Collider& other) {
  // Removal waits 0.02 s; the hero's other colliders must not add a second use meanwhile.
  if (collected_ || !touchedByHeroTag(other)) return;
  collected_ = true;
  SfxManager::PlaySfx(item_api_sound);
  if (btnEfekApi) btnEfekApi->setActive(true);
  // The use goes to the object tagged "btnEfek", whatever btnEfekApi refers to; with none found,
  // the item is still used up.
  if (Object* button = findWithTag("btnEfek")) {
    btnefekapi = button->getComponent<ButtonEfekApi>();
    if (btnefekapi) btnefekapi->jumlahEfek += 1;
  }
  destroy(&object(), 0.02f);
}

void SettingEfekApi::describe(engine::TypeBuilder<SettingEfekApi>& type) {
  ENGINE_FIELDS(type, item_api_sound, btnEfekApi);
}

}  // namespace Velbrin
