/*
 * Numbers the difficulties; these integers are kept in the settings, so changing them would alter
 * what a stored choice means.
 */
#pragma once

namespace Velbrin {

enum class LevelType : int { easy = 0, normal = 1, hard = 2 };

}  // namespace Velbrin
