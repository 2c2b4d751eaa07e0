#pragma once
#include "engine/core/engine.hpp"

namespace velbrin_app {

// What the proof search aims at from where the hero stands. Out in the open that is the way on
// (further right) and every foe, the boss too; shut in by an arena gate, the way on is closed until the
// gate's section is beaten, so only that section's monsters, flyers and boss count and the search is drawn
// towards the nearest of them instead of into the barrier.
struct ProofTarget {
  int section = -1;       // the section whose barrier stands (the hero crossed its line), or -1
  double barrierX = 0;    // where that barrier stands
  double foes = 0;        // health left to the foes that count
  bool hasFoe = false;    // a foe that counts is alive
  double nearestDx = 0;   // from the hero to the nearest of them, along x
  int dialogueLines = 0;  // lines of the boss dialogues closed so far: the fight starts after them
};

ProofTarget proofTarget(engine::Engine& engine, double heroX);

}  // namespace velbrin_app
