#pragma once
#include "engine/core/engine.hpp"
#include "game/progress/level_type.hpp"

namespace Velbrin {

// Keeps its object only up to a difficulty: a pickup placed with upTo=easy is there on easy and
// gone on normal and hard, so easy is easier by what the level holds, not only by weaker foes.
class DifficultyOnly : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<DifficultyOnly>& type);
  LevelType upTo = LevelType::hard;

  void onCreate() override;
};

}  // namespace Velbrin
