#pragma once
#include <cstdint>

#include "engine/input/input_source.hpp"

namespace Velbrin {

// A built-in player for headless runs and demos (--bot): runs right, jumps walls and gaps ahead,
// and strikes at monsters in reach.
class HeroBot : public engine::InputSource {
 public:
  void contribute(engine::InputState& frame) override;

 private:
  uint64_t lastJumpFrame_ = 0;
  uint64_t lastSwordFrame_ = 0;
};

}  // namespace Velbrin
