#pragma once

namespace Velbrin {

// The first word of the game's input recordings: "velbrin-input 1" heads each of them.
inline constexpr const char* kRecordingFormat = "velbrin-input";

}  // namespace Velbrin
