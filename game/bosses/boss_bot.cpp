#include "game/bosses/boss_bot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_state.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/ui/dialogue_box.hpp"
#include "game/bosses/boss_battle.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

namespace {
bool dialogueOpen(const Engine& e) {
  for (DialogueWithBoss* d : e.findObjectsOfType<DialogueWithBoss>())
    if (d->DialogManager && d->DialogManager->isOpen()) return true;
  return false;
}

// Seconds from the start of each strike clip to its striking frame, and the clip's length
// (content/anim/boss1, boss2).
struct StrikeClip {
  double strike, length;
};
StrikeClip strikeClip(const std::string& boss, const std::string& state) {
  if (boss == "BossBattle1") {
    if (state == "attack1") return {0.9, 1.4};
    if (state == "attack2") return {1.1, 1.6};
  } else if (boss == "BossBattle2") {
    if (state == "attack1") return {0.8, 1.3};
    if (state == "attack2") return {1.0, 1.5};
  }
  return {-1, 0};
}

// Seconds before the striking frame at which the jump starts: the feet are over any strike's
// height a few frames after take-off and stay there for most of a second.
constexpr double kJumpLead = 0.1;

// How far in front of the boss's centre its strike reaches, in units.
float strikeReach(const BossBattle& boss) {
  float reach = 3;
  if (const EdgeCollider2D* edge = boss.meleeCollider.get()) {
    reach = 0;
    for (Vec2 p : edge->points) reach = std::max(reach, std::fabs(p.x));
    reach *= std::fabs(boss.object().localScale().x);
  }
  return reach;
}
}  // namespace

bool BossBot::contribute(InputState& frame, uint64_t now) {
  if (dialogueOpen(engine_)) {
    // A fresh press each time: the box takes a tap per press.
    if (now > lastSubmit_ + 12) {
      frame.hold("Submit");
      lastSubmit_ = now;
    }
    return true;
  }
  BossBattle* boss = engine_.findObjectOfType<BossBattle>();
  PlayerController* hero = PlayerController::i.get();
  if (!boss || !hero || !boss->isReadyToBattle || boss->dead) return false;

  const float dx = boss->object().position().x - hero->object().position().x;
  const float toBoss = dx > 0 ? 1.0f : -1.0f, distance = std::fabs(dx);
  // Seconds until the boss's striking frame; negative when no strike is coming.
  double until = -1;
  if (Animator* anim = boss->anim.get()) {
    const StrikeClip clip = strikeClip(boss->type().name, anim->stateName());
    if (clip.strike > 0) until = clip.strike - std::min(1.0, anim->normalizedTime()) * clip.length;
  }
  // Out of reach of a coming strike just in time: step back while it winds up and in again once
  // it has landed (its collider stays live a moment after the striking frame). Still deep in
  // reach when it lands (a wall at his back), jump it.
  const float clear = strikeReach(*boss) + 0.5f;
  const double needed = std::max(0.0f, clear - distance) / std::max(1.0f, hero->speed) + 0.05;
  const float swordReach = 2.5f;  // hero centre to boss centre at sword's length
  if (until > -0.12 && until < needed && distance < clear) {
    frame.combineAxis("Horizontal", -toBoss);
    if (until > 0 && until < kJumpLead && hero->grounded && distance < clear - 1 && now > lastJump_ + 20) {
      frame.hold("Jump");
      lastJump_ = now;
    }
    return true;
  }
  if (distance > swordReach) {
    frame.combineAxis("Horizontal", toBoss);
  } else if (hero->facingRight != (toBoss > 0)) {
    frame.combineAxis("Horizontal", 0.2f * toBoss);
  }
  if (distance < swordReach + 0.8f && now > lastSword_ + 5) {
    frame.hold("sword");
    lastSword_ = now;
  }
  return true;
}

}  // namespace Velbrin
