#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace velbrin_app {

// Finds input that wins the loaded level and writes it as a recording (--prove FILE).
// A depth-first search over short moves (run, jump, strike, wait, step back) on the
// deterministic simulation: each move is tried in a forked copy of the whole process, so the
// game is never rewound by hand. Moves are ordered by a short look-ahead (progress to the right,
// monsters beaten, health), moves that kill the hero are dropped, and a branch that stops making
// progress gives up so its parent tries the next move.
class ProofSearch {
 public:
  ProofSearch(engine::Engine& engine, engine::Input& input) : engine_(engine), input_(input) {}
  // True when a winning run was written to `file`.
  bool run(const std::string& file, int maxNodes);

 private:
  engine::Engine& engine_;
  engine::Input& input_;
};

}  // namespace velbrin_app
