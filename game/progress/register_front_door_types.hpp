#pragma once

namespace Velbrin {

// The loading screens, the recovery panels, the leaderboard table and the update and rating buttons.
void registerFrontDoorTypes();

}  // namespace Velbrin
