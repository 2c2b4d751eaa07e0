#pragma once

namespace Velbrin {

// The walking monsters and flyers, their hits and lasers, the arena gates, and the hero's weapon
// and foot behaviours.
void registerCombatTypes();

}  // namespace Velbrin
