#include "game/state/player_prefs_tag.hpp"

#include "engine/core/type_registry.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void PlayerPrefs_TAG::onCreate() { claimPersistentInstance(this, instance); }

void PlayerPrefs_TAG::describe(engine::TypeBuilder<PlayerPrefs_TAG>& type) {

}

}  // namespace Velbrin
