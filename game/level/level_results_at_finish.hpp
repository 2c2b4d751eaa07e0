#pragma once

namespace engine {
class Object;
}

namespace Velbrin {

// The finish: the run's time, placed coins taken and whether the hero was hit become the level's
// results (LevelResults); stars earned for the first time pay their gold at once, and `line` (the
// win panel's results line) shows the stars, the time against the best and the coins.
void recordLevelResults(int buildIndex, engine::Object* line);

}  // namespace Velbrin
