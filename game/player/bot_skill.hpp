#pragma once
#include <cstdint>

namespace engine {
struct InputState;
}

namespace Velbrin {

// A skill the built-in player tries before its own running, jumping and striking: a skill that
// takes the frame (returns true) leaves the bot nothing to add.
class BotSkill {
 public:
  virtual ~BotSkill() = default;
  virtual bool contribute(engine::InputState& frame, uint64_t frameNumber) = 0;
};

}  // namespace Velbrin
