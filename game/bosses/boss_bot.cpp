#include "game/bosses/boss_bot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/animator.hpp"
#include "engine/input/input_state.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "game/bosses/boss_battle_1.hpp"
#include "game/bosses/boss_battle_2.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

namespace {
bool dialogueOpen() {
  for (DialogueWithBoss* d : {static_cast<DialogueWithBoss*>(DialogueWithBoss1::i.get()),
                              static_cast<DialogueWithBoss*>(DialogueWithBoss2::i.get())})
    if (d && d->DialogManager && d->DialogManager->isOpen()) return true;
  return false;
}

// Seconds from the start of each strike clip to its striking frame (content/anim/boss1, boss2).
double strikeTime(int boss, const std::string& state) {
  if (state == "attack1") return boss == 1 ? 0.9 : 0.8;
  if (state == "attack2") return boss == 1 ? 1.1 : 1.0;
  return -1;
}
constexpr double kRecover = 0.5;  // the striking and recovering frames after it
}  // namespace

bool BossBot::contribute(InputState& frame, uint64_t now) {
  if (dialogueOpen()) {
    // A fresh press each time: the box takes a tap per press.
    if (now > lastSubmit_ + 12) {
      frame.hold("Submit");
      lastSubmit_ = now;
    }
    return true;
  }
  const int number = BossBattle1::i ? 1 : BossBattle2::i ? 2 : 0;
  BossBattle* boss = number == 1 ? static_cast<BossBattle*>(BossBattle1::i.get())
                                 : static_cast<BossBattle*>(BossBattle2::i.get());
  PlayerController* hero = PlayerController::i.get();
  if (!boss || !hero || !boss->isReadyToBattle || boss->dead) return false;

  const float dx = boss->object().position().x - hero->object().position().x;
  const float toBoss = dx > 0 ? 1.0f : -1.0f;
  // Seconds until the boss's next striking frame; negative when it is not winding up.
  double until = -1;
  if (Animator* anim = boss->anim.get()) {
    const double strike = strikeTime(number, anim->stateName());
    if (strike > 0) {
      const double n = anim->normalizedTime();
      until = strike - (n - std::floor(n)) * (strike + kRecover);
    }
  }
  // The scorpion is low: lean on it and hop just before each strike. The skeleton's skull hangs
  // over its front, so stand clear of it, stop swinging in time and jump earlier.
  const bool low = number == 1;
  const float reach = low ? 2.6f : 2.9f;  // hero centre to boss centre at sword's length
  const double quiet = low ? 0 : 0.45, jumpLead = low ? 0.12 : 0.2;
  const bool strikeComing = until > 0 && until < std::max(quiet, jumpLead);
  if (std::fabs(dx) > reach) {
    frame.combineAxis("Horizontal", toBoss);
  } else {
    if (low || hero->facingRight != (toBoss > 0)) frame.combineAxis("Horizontal", 0.2f * toBoss);
    if ((low || !strikeComing) && now > lastSword_ + 5) {
      frame.hold("sword");
      lastSword_ = now;
    }
  }
  if (strikeComing && until < jumpLead && hero->grounded && now > lastJump_ + 20) {
    frame.hold("Jump");
    lastJump_ = now;
  }
  return true;
}

}  // namespace Velbrin
