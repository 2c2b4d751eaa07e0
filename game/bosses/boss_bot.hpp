#pragma once
#include <cstdint>

#include "game/player/bot_skill.hpp"

namespace engine {
struct InputState;
}

namespace Velbrin {

// The built-in player's boss-fight skills, used only while a boss level's dialogue is open or its
// boss is fighting: it closes dialogue lines with "Submit", keeps within sword reach of the boss
// and strikes, jumps over each strike just before it lands, and walks in on a boss that shoots.
// Returns false when there is nothing boss-specific to do this frame.
class BossBot : public BotSkill {
 public:
  bool contribute(engine::InputState& frame, uint64_t frameNumber) override;

 private:
  uint64_t lastSubmit_ = 0, lastSword_ = 0, lastJump_ = 0;
};

}  // namespace Velbrin
