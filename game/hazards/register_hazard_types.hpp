#pragma once

namespace Velbrin {

// Moving and falling platforms, blades, saws, swinging axes and chains.
void registerHazardTypes();

}  // namespace Velbrin
