/*
 * Colours the hero's skin particles and removes the effect after the finish. While the shop or
 * home scene is loaded, update() tints anew each frame, so a newly equipped skin shows at once;
 * elsewhere it only watches for the finish.
 */
#include "game/player/skin_color_player.hpp"

#include "engine/anim/particle_system.hpp"
#include "engine/core/type_registry.hpp"
#include "game/player/hero_level.hpp"
#include "game/player/skin_colours.hpp"
#include "game/state/shop_manager.hpp"

namespace Velbrin {
using namespace engine;

void SkinColorPlayer::onStart() { tintEquipped(); }

void SkinColorPlayer::update() {
  if (scenes().isLoaded("shop") || scenes().isLoaded("home")) {
    tintEquipped();
  } else if (HeroLevel::of(engine()).finished() && !removing_) {
    // finished() can stay true over many frames; the flag keeps it to one routine.
    removing_ = true;
    startRoutine(removeAfterFinish());
  }
}

void SkinColorPlayer::tintEquipped() {
  ShopManager* shop = ShopManager::Instance();
  // Without a shop, -1 gives white.
  tint(skinColour(shop ? shop->equippedSkin() : -1));
}

void SkinColorPlayer::tint(const Color& colour) {
  for (auto& s : skins)
    if (s) s->startColor = colour;
}

Routine SkinColorPlayer::removeAfterFinish() {
  co_await seconds(kRemoveDelay);
  destroy(&object());
}

void SkinColorPlayer::describe(engine::TypeBuilder<SkinColorPlayer>& type) {
  ENGINE_FIELDS(type, skins);
}

}  // namespace Velbrin
