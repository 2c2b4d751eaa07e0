#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The level's finish line. Here: whether the level is finished, read by the level play.
class FinishlineController : public engine::Behaviour {
 public:
  static inline engine::Ref<FinishlineController> i;
  bool FinishGame = false;

  void onCreate() override;
  // Whether the level of the running scene is finished (false when it has no finish line).
  static bool finished() { return i && i->FinishGame; }
};

}  // namespace Velbrin
