/*
 * Keeps one key-holder object alive across scenes, removing duplicates.
 */
#include "game/state/player_prefs_tag.hpp"

#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void PlayerPrefs_TAG::onCreate() { claimPersistentInstance(this, instance); }

}  // namespace Velbrin
