#include "game/level/button_efek_api.hpp"

#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void ButtonEfekApi::onCreate() { claimSceneInstance(this, instance); }

}  // namespace Velbrin
