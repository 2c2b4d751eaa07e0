#pragma once

namespace Velbrin {

// The shop's and the menu's reward behaviours.
void registerShopTypes();

}  // namespace Velbrin
