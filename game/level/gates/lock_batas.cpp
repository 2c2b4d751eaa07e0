#include "game/level/gates/lock_batas.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"

namespace Velbrin {

// The manager removes this line, so the crossing counts once.
void LockBatas::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag("Player") || other.object().compareTag("Player2"))
    UnlockLockedManager::Destroy_batas_trigger(sesion);
}

void LockBatas::describe(engine::TypeBuilder<LockBatas>& type) { ENGINE_FIELDS(type, sesion); }

}  // namespace Velbrin
