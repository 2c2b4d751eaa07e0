#pragma once

namespace Velbrin {

// The walking monsters, their hits on the hero, and the hero's weapon and foot behaviours.
void registerCombatTypes();

}  // namespace Velbrin
