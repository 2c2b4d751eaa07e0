/*
 * Carries a boss from its idle stand to its pay-out, leaving the order of its moves to derived
 * classes and to the operations registered in describe. SetAtrribute starts the fight; walking,
 * turning, strike draws and the floor check are helpers for the running fight. Two game-clock
 * limits pace it: restUntil holds the boss still after a strike and delay2 spaces the draws. At
 * the end PlaydeadSound stops the body and drops coins, Dead removes the object, and onDestroy
 * pays if GetReward was set.
 */
#include "game/bosses/boss_battle.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/canvas.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/bosses/boss_report.hpp"
#include "game/bosses/canvas_health_boss_controller.hpp"
#include "game/bosses/melee_boss.hpp"
#include "game/enemies/combat_steps.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/level_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now(const engine::Engine& e) { return e.time().time; }
}  // namespace

bool BossBattle::statsFor(int boss, LevelType level, Stats& out) {
  // Health, then the strike's draw [min, max), at easy, normal, hard.
  static constexpr Stats table[2][3] = {{{6000, 4, 6}, {8000, 5, 7}, {10000, 6, 9}},
                                        {{6000, 5, 7}, {8000, 6, 8}, {10000, 7, 9}}};
  const int l = static_cast<int>(level);
  // Rejected before indexing, with out left untouched. Boss 2 at hard reads table[1][2]: 10000
  // health and a draw of 7 or 8.
  if (boss < 1 || boss > 2 || l < 0 || l > 2) return false;
  out = table[boss - 1][l];
  return true;
}

int BossBattle::bonusFor(LevelType level) {
  switch (level) {
    case LevelType::easy:
      return 5;
    case LevelType::normal:
      return 10;
    case LevelType::hard:
      return 15;
  }
  return 0;
}

void BossBattle::onCreate() {
  anim = getComponent<Animator>();
  keepRecord();
}

void BossBattle::keepRecord() {
  // A boss counts as beaten from either flag, since a dead zone sets GetReward without setting
  // dead.
  bossRecord() = {type().name, HealthPoint, dead || GetReward, object().sceneId()};
}

void BossBattle::onStart() {
  GetReward = false;
  if (PlayerController::i) target = &PlayerController::i->object();
  localScaleX = object().localScale().x;
  speed_awal = speed;
}

void BossBattle::SetAtrribute() {
  // A fight starts once, and never on a beaten boss.
  if (isReadyToBattle || dead) return;
  Stats s;
  // When no stats are found, the health and damage the boss already has stay in force.
  if (statsFor(bossNumber(), LevelManager::levelType(), s)) {
    HealthPoint = s.healthPoint;
    min_dmg = s.minDamage;
    max_dmg = s.maxDamage;
  }
  if (CanvasHealthBossController* bar = CanvasHealthBossController::i.get()) {
    bar->setAttributeBossBattle(boss_name, HealthPoint);
    if (Canvas* canvas = bar->object().getComponentInParent<Canvas>()) canvas->setEnabled(true);
  }
  if (itemSpawner) itemSpawner->setActive(true);
  isReadyToBattle = true;
  keepRecord();
}

void BossBattle::AcakDamage() { damage = Random::range(min_dmg, max_dmg); }

void BossBattle::ChangeFacingIfPlayerAttacking() {
  if (!PlayerController::i || striking()) return;
  // At equal x this faces right, whereas turnToHero keeps the facing it had.
  moveRight = !(object().position().x > PlayerController::i->object().position().x);
}

void BossBattle::Melee1() { startRoutine(strike(attack_1_sound)); }
void BossBattle::Melee2() { startRoutine(strike(attack_2_sound)); }

Routine BossBattle::strike(const AudioClip* sound) {
  // The rest counts from here, not from the end of the swing: a strike at 10.0 with the default
  // 1.1 rests until 11.1. The melee edge comes on a frame later and stays on for 0.1 s.
  restUntil = now(engine()) + restAfterStrike;
  co_await nextFrame();
  if (meleeCollider) meleeCollider->setEnabled(true);
  SfxManager::PlaySfx(sound);
  co_await seconds(0.1);
  if (meleeCollider) meleeCollider->setEnabled(false);
}

void BossBattle::ShowHurt() { startRoutine(hurtFlash()); }

Routine BossBattle::hurtFlash() {
  auto* sprite = getComponent<SpriteRenderer>();
  if (!sprite) co_return;
  sprite->color = {1, 0.45f, 0.45f, 1};
  co_await seconds(0.08);
  // White, not the colour found at the start: a second hit during a flash would find the red tint
  // and put that back for good.
  sprite->color = Color::white();
}

void BossBattle::WindUp() { startRoutine(windUpGlow()); }

Routine BossBattle::windUpGlow() {
  auto* sprite = getComponent<SpriteRenderer>();
  if (!sprite) co_return;
  // Two quick pulses of a hot white-yellow over the wind-up pose.
  for (int pulse = 0; pulse < 2; ++pulse) {
    sprite->color = {1, 1, 0.55f, 1};
    co_await seconds(0.1);
    sprite->color = Color::white();
    co_await seconds(0.06);
  }
}

bool BossBattle::resting() const { return now(engine()) < restUntil; }

bool BossBattle::striking() const {
  if (!anim) return false;
  const std::string& state = anim->stateName();
  // A prefix test, so each state whose name begins with "attack" counts, while "shoot" must match
  // in full.
  return state.rfind("attack", 0) == 0 || state == "shoot";
}

void BossBattle::MoveAndFacing() {
  if (striking() || resting()) return;
  const Vec2 p = object().position();
  const float side = moveRight ? 1.0f : -1.0f;
  dir = {side, 0};
  object().setPosition({p.x + side * speed * gameTime().deltaTime, p.y});
  // The sign is applied to the width saved in onStart, not to the current scale, which may already
  // be mirrored. dir, set above, also aims the ray in floorAhead.
  object().setLocalScale({side * localScaleX, object().localScale().y});
}

void BossBattle::drawNextStrike() {
  // delay2 starts at 0, so the first draw comes as soon as the game clock has passed 0; later ones
  // are at least a second apart.
  if (delay2 < now(engine())) {
    randomAtk = Random::range(1, 3);
    delay2 = now(engine()) + 1;
  }
}

void BossBattle::turnToHero() {
  // Needs target, which onStart sets only when the hero already exists.
  const float x = object().position().x, heroX = target->position().x;
  if (x > heroX)
    moveRight = false;
  else if (x < heroX)
    moveRight = true;
}

bool BossBattle::heroAlive() const { return PlayerController::i && !PlayerController::i->dead; }

float BossBattle::distanceToHero() const { return Vec2::distance(object().position(), target->position()); }

bool BossBattle::floorAhead() const {
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  // With no physics world or cast point there is nothing to test, so the floor counts as present.
  if (!world || !CastPoint2) return true;
  return static_cast<bool>(world->raycast(CastPoint2->position(), dir, range2, ground));
}

void BossBattle::setAnimBool(const char* name, bool v) {
  if (anim) anim->setBool(name, v);
}

void BossBattle::setAnimInt(const char* name, int v) {
  if (anim) anim->setInt(name, v);
}

void BossBattle::onTriggerStay(Collider& other) {
  if (other.object().compareTag("dead zone")) {
    // Set before the removal, so that onDestroy pays for a boss lost to a dead zone as for one
    // beaten.
    GetReward = true;
    destroy(&removedByDeadZone());
  }
  if (hurtHeroOnHead(other, damageOnHead, delay, 0.7))
    if (auto* melee = object().getComponentInChildren<meleeBoss>(true))
      melee->ShowKnockUpDamage(damageOnHead, other);
}

void BossBattle::PlaydeadSound() {
  SfxManager::PlaySfx(dead_sound);
  dropCoins(GoldReward, object().position(), 10);
  // With speed 0 MoveAndFacing can still turn the boss but no longer moves it.
  speed = 0;
  if (auto* body = getComponent<Rigidbody2D>()) body->bodyType = BodyType::Static;
  disableBodyColliders();
  CanvasHealthBossController::Destroy();
}

void BossBattle::Dead() {
  if (dialogTriggerOnDead) dialogTriggerOnDead->setActive(true);
  GetReward = true;
  destroy(&object());
}

void BossBattle::onDestroy() {
  keepRecord();
  // A boss removed without a death, as when its scene is unloaded mid-fight, pays nothing.
  if (!GetReward) return;
  payForKill(sesion, bonusFor(LevelManager::levelType()), 30, 50);
}

void BossBattle::describe(TypeBuilder<BossBattle>& type) {
  ENGINE_FIELDS(type, isReadyToBattle, itemSpawner, dialogTriggerOnDead, meleeCollider, boss_name,
                HealthPoint, min_dmg, max_dmg, speed, damageOnHead, moveRight, sesion, range2, CastPoint2,
                ground, attack_1_sound, attack_2_sound, kena_pedang, kena_kunai, dead_sound, GoldReward,
                restAfterStrike);
  ENGINE_OPS(type, SetAtrribute, Melee1, Melee2, PlaydeadSound, Dead, WindUp);
}

}  // namespace Velbrin
