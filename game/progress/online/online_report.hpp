#pragma once

namespace engine {
class RunReport;
}

namespace Velbrin {

// Adds the online fields to the run report: the diamonds held, the player's best on the local
// leaderboard (null when not signed in) and the level reached in the stored cloud record (null
// when there is none).
void addOnlineReportFields(engine::RunReport& report);

}  // namespace Velbrin
