#pragma once
#include <cstdint>

#include "game/player/bot_skill.hpp"

namespace engine {
class Engine;
struct InputState;
}  // namespace engine

namespace Velbrin {

// The built-in player's boss-fight skills, used only while a boss level's dialogue is open or its
// boss is fighting: it closes dialogue lines with "Submit", keeps within sword reach of the boss
// and strikes, steps back out of reach while a strike winds up (or jumps it where there is no
// room) and walks in again once it has landed. Returns false when there is nothing boss-specific
// to do this frame.
class BossBot : public BotSkill {
 public:
  explicit BossBot(engine::Engine& e) : engine_(e) {}
  bool contribute(engine::InputState& frame, uint64_t frameNumber) override;

 private:
  engine::Engine& engine_;
  uint64_t lastSubmit_ = 0, lastSword_ = 0, lastJump_ = 0;
};

}  // namespace Velbrin
