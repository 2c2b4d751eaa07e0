#pragma once

namespace Velbrin {

// The finish line and win panel, the pickups, the fire power-up and the hero's skin effect.
void registerFinishAndPickupTypes();

}  // namespace Velbrin
