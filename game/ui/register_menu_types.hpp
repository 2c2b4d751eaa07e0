#pragma once

namespace Velbrin {

// The menu, settings, language, sound and scene-utility behaviours.
void registerMenuTypes();

}  // namespace Velbrin
