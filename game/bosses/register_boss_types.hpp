#pragma once

namespace Velbrin {

// The boss fights' behaviour types and their enums.
void registerBossTypes();

}  // namespace Velbrin
