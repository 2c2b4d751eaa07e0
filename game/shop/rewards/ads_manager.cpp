/*
 * Claims the single persistent place for this object and, if it wins, copies the build's
 * advertising identifier into it.
 */
#include "game/shop/rewards/ads_manager.hpp"

#include "engine/services/build_settings.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {

// A losing copy has already had its object destroyed, so it must return without touching its
// members.
void AdsManager::onCreate() {
  if (!claimPersistentInstance(this, instance)) return;
  gameId = buildSettings(engine()).adsGameId;
}

}  // namespace Velbrin
