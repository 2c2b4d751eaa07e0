#pragma once
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace Velbrin {

// What a checkpoint flag keeps of the run, for a CONTINUE after a death past it: where the flag
// stands and the hero's health, gold, bonus, ammunition, clock and cumulative score as he touched
// it. CONTINUE loads the level again and the run resumes at the flag from those values; everything
// behind the flag (its monsters, flyers, pickups and gate lines) stays out of the resumed run, so
// nothing behind it pays twice, and the score counted since the flag is taken back, so dying
// earns nothing. Any other load of the level (RETRY, a new start) forgets the flag.
class CheckpointRun {
 public:
  struct AtFlag {
    int scene = -1;  // build index of the level, -1 when no flag was reached
    engine::Vec2 flag;
    int health = 0, gold = 0, bonus = 0, peluru = 0, score = 0, coinsTaken = 0;
    bool hit = false;
    float timeLeft = 0;
  };

  // The level play manager's creation: keeps the flag only when this load is a CONTINUE of it.
  static void levelLoaded(int buildIndex);
  // The hero touched the flag standing at `flag` (only a flag ahead of the last one counts).
  static void reach(engine::Vec2 flag);
  // Each frame of play: score still counting up for kills before the flag belongs to the flag.
  static void followScore();
  // A count-up of the score started (a kill); once past the flag it is taken back on CONTINUE.
  static void scoreCounting(engine::RoutineId count);
  // The failed panel may offer CONTINUE: a flag of this level was reached and the clock has not run out.
  static bool canContinue();
  // CONTINUE: the score since the flag is taken back and the level loads again to resume there.
  static void continueFromFlag();
  // First frame of a resumed level: the hero at the flag with its values, what is behind removed.
  static bool resuming();
  static void resumeAtFlag();

  static const AtFlag& atFlag();

 private:
  static AtFlag& state();
};

}  // namespace Velbrin
