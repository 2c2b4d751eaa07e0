#pragma once

namespace Velbrin {

// Adds the level's fields to the run report: outcome, the hero, the counters and the timer, the
// score and the furthest level reached.
void addLevelReportFields();

}  // namespace Velbrin
