#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/input/input_source.hpp"
#include "game/player/bot_skill.hpp"

namespace Velbrin {

// A built-in player for headless runs and demos (--bot): runs right, jumps walls and gaps ahead,
// and strikes at monsters in reach; in a boss level its boss skill reads the dialogue and fights
// the boss.
class HeroBot : public engine::InputSource {
 public:
  HeroBot(engine::Engine& engine, std::unique_ptr<BotSkill> bossSkill) : engine_(engine), boss_(std::move(bossSkill)) {}
  void contribute(engine::InputState& frame) override;

 private:
  uint64_t lastJumpFrame_ = 0;
  uint64_t lastSwordFrame_ = 0;
  engine::Engine& engine_;
  std::unique_ptr<BotSkill> boss_;  // boss fights only
};

}  // namespace Velbrin
