#include "app/proof_target.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/bosses/boss_battle.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/enemies/bird_ai.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"

namespace velbrin_app {
using Velbrin::UnlockLockedManager;

namespace {
struct Foe {
  int section;
  int health;
  double x;
};

std::vector<Foe> livingFoes(engine::Engine& engine) {
  std::vector<Foe> foes;
  auto add = [&](auto* f, int health) {
    foes.push_back({static_cast<int>(f->section()), std::max(0, health), f->object().position().x});
  };
  for (auto* m : engine.findObjectsOfType<Velbrin::EnemyAI>()) add(m, m->HealthPoint);
  for (auto* b : engine.findObjectsOfType<Velbrin::BirdAI>()) add(b, b->HealthPoint);
  // A boss still waiting for its fight counts for more than any fight's health, so that starting
  // the fight is a step on.
  for (auto* b : engine.findObjectsOfType<Velbrin::BossBattle>())
    add(b, b->isReadyToBattle ? b->HealthPoint : 20000);
  return foes;
}

// The section whose barrier is up, nearest the hero if several are.
void findClosedSection(double heroX, ProofTarget& t) {
  auto* gates = UnlockLockedManager::i.get();
  if (!gates) return;
  for (int k = 0; k < UnlockLockedManager::kSections; ++k) {
    const auto& s = gates->section(k);
    // Passed over: a section without a barrier object, one whose barrier is inactive, and one that
    // uses useSesion with no unlock_count left.
    if (!s.batas || !s.batas->activeSelf() || (s.useSesion && s.unlock_count <= 0)) continue;
    const double x = s.batas->position().x;
    // The first match is taken outright, since barrierX means nothing until section is set. On a
    // tie the lower index stays.
    if (t.section < 0 || std::fabs(x - heroX) < std::fabs(t.barrierX - heroX)) {
      t.section = k;
      t.barrierX = x;
    }
  }
}
}  // namespace

ProofTarget proofTarget(engine::Engine& engine, double heroX) {
  ProofTarget t;
  findClosedSection(heroX, t);
  const std::vector<Foe> foes = livingFoes(engine);
  // A boss arena's barrier may stand for a section with no foe of its own: then every foe counts.
  const bool sectionOnly = t.section >= 0 && std::any_of(foes.begin(), foes.end(), [&](const Foe& f) {
                             return f.section == t.section;
                           });
  for (const Foe& f : foes) {
    if (sectionOnly && f.section != t.section) continue;
    t.foes += f.health;
    const double dx = f.x - heroX;
    if (!t.hasFoe || std::fabs(dx) < std::fabs(t.nearestDx)) t.nearestDx = dx;
    t.hasFoe = true;
  }
  for (auto* d : engine.findObjectsOfType<Velbrin::DialogueWithBoss>()) t.dialogueLines += d->dialog_count;
  return t;
}

}  // namespace velbrin_app
