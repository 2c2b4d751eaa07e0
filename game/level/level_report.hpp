#pragma once

namespace engine {
class RunReport;
}

namespace Velbrin {

// Adds the level's fields to the run report: outcome, the hero, the counters and the timer, the
// score and the furthest level reached.
void addLevelReportFields(engine::RunReport& report);

}  // namespace Velbrin
