#pragma once

namespace Velbrin {

// The connectivity probe, the sign-in button and the retry panels.
void registerOnlineTypes();

}  // namespace Velbrin
