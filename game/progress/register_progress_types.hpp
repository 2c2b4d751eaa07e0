#pragma once

namespace Velbrin {

// The level select: map screens and the map-choice menu.
void registerProgressTypes();

}  // namespace Velbrin
