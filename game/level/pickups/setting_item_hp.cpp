/*
 * Splits a health pack's collection in two: the touch marks it, plays the sound and shows the
 * message, and onDestroy raises the health bar and copies the result to the hero and the text.
 * give_hp carries the decision between them, so a pack removed untouched gives nothing.
 */
#include "game/level/pickups/setting_item_hp.hpp"

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_mesh.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/pickups/hero_touch.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void SettingItemHp::onTriggerEnter(Collider& other) {
  const double now = gameTime().time;
  if (!touchedByHeroLayer(other) || now <= delay) return;
  give_hp = true;
  SfxManager::PlaySfx(item_hp_sound);
  if (textHealth) {
    // Written into the template before instantiate, so that the new message carries this amount.
    if (auto* text = textHealth->getComponentInChildren<TextMesh>(true)) {
      text->text = "Health +" + std::to_string(kHealth);
      text->fontSize = 15;
    }
    instantiate(*textHealth, object().position());
  }
  delay = now + 0.5;
  destroy(&object());
}

void SettingItemHp::onDestroy() {
  PlayerController* hero = PlayerController::i.get();
  GameManager* gm = GameManager::i.get();
  if (!give_hp || !hero || hero->dead || !gm || !gm->healthBar) return;
  Slider& bar = *gm->healthBar;
  // The cap is the bar's maximum: at 80 of 100, +50 gives 100, not 130.
  bar.setValue(std::min(bar.value() + kHealth, bar.maxValue));
  hero->healthPoint = static_cast<int>(bar.value());
  if (gm->health_txt) gm->health_txt->text = std::to_string(hero->healthPoint);
}

void SettingItemHp::describe(engine::TypeBuilder<SettingItemHp>& type) {
  ENGINE_FIELDS(type, textHealth, item_hp_sound);
}

}  // namespace Velbrin
