#pragma once
#include <cstdint>

#include "engine/input/input_source.hpp"
#include "game/bosses/boss_bot.hpp"

namespace Velbrin {

// A built-in player for headless runs and demos (--bot): runs right, jumps walls and gaps ahead,
// and strikes at monsters in reach; in a boss level it reads the dialogue and fights the boss.
class HeroBot : public engine::InputSource {
 public:
  void contribute(engine::InputState& frame) override;

 private:
  uint64_t lastJumpFrame_ = 0;
  uint64_t lastSwordFrame_ = 0;
  BossBot boss_;  // boss fights only
};

}  // namespace Velbrin
