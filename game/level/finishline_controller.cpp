#include "game/level/finishline_controller.hpp"

#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void FinishlineController::onCreate() { claimSceneInstance(this, i); }

}  // namespace Velbrin
