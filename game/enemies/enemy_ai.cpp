/*
 * Runs a walking monster as a fixed chain of steps per frame: move, probe the surroundings with
 * rays, update the animation and speed, turn to a near hero, and perhaps shoot. The steps talk
 * through shared fields: moveRight sets dir and the scale, Attack and stunned decide the speed,
 * and delay spaces out both shots and stomps. Timed effects such as stun, knock-back, strike and
 * eye flash are routines that change those fields or components over later frames. onCreate must
 * load the stats before onStart sets up the health bar and the resting speed.
 */
#include "game/enemies/enemy_ai.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/combat_steps.hpp"
#include "game/enemies/head_enemy.hpp"
#include "game/enemies/melee_enemy.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/level_manager.hpp"

namespace Velbrin {
using namespace engine;

namespace {
double now(const engine::Engine& e) { return e.time().time; }
bool heroTag(const Collider* c) {
  return c && (c->object().compareTag("Player") || c->object().compareTag("Player2"));
}
bool heroAlive() { return PlayerController::i && !PlayerController::i->dead; }
}  // namespace

// Fills out only when both indexes fit the tables; on false the caller's Stats is left unset and
// must not be read.
bool EnemyAI::statsFor(EnemyName name, LevelType level, Stats& out) {
  // Health per kind at easy, normal, hard; the hedgehog hits one harder.
  static constexpr int health[6][3] = {{300, 400, 600}, {400, 500, 700}, {400, 500, 700},
                                       {500, 600, 800}, {700, 800, 1000}, {600, 700, 900}};
  static constexpr int minDamage[3] = {3, 5, 7};
  static constexpr int maxDamage[3] = {5, 7, 9};
  const int l = static_cast<int>(level), n = static_cast<int>(name);
  if (l < 0 || l > 2 || n < 0 || n > 5) return false;
  // The extra point goes on the upper bound, which the draw leaves out: a hedgehog at level index
  // 2 gets 7 and 10, so it hits for 7 to 9.
  out = {health[n][l], minDamage[l], maxDamage[l] + (name == EnemyName::monster_hedgehog ? 1 : 0)};
  return true;
}

int EnemyAI::bonusFor(LevelType level) {
  switch (level) {
    case LevelType::easy: return 2;
    case LevelType::normal: return 3;
    case LevelType::hard: return 4;
  }
  return 0;
}

std::string_view EnemyAI::lookOf(EnemyName name) {
  static constexpr std::string_view looks[6] = {"helmet", "hairy", "one_eye", "spider", "turtle", "hedgehog"};
  const int n = static_cast<int>(name);
  return n >= 0 && n < 6 ? looks[n] : std::string_view{};
}

void EnemyAI::onCreate() {
  // The kind's look goes under any look already given (a world's colours paint over it).
  if (auto* sprite = getComponent<SpriteRenderer>(); sprite && !lookOf(AIName).empty())
    sprite->variant = std::string(lookOf(AIName)) + (sprite->variant.empty() ? "" : "@" + sprite->variant);
  anim = getComponent<Animator>();
  rb = getComponent<Rigidbody2D>();
  MeleeCollider = object().getComponentInChildren<EdgeCollider2D>(true);
  Stats s;
  // With no matching row, the health and damage already on the object stay.
  if (statsFor(AIName, LevelManager::levelType(), s)) {
    HealthPoint = s.healthPoint;
    min_dmg = s.minDamage;
    max_dmg = s.maxDamage;
  }
}

void EnemyAI::onStart() {
  if (rb) rb->mass = 5000;
  GetReward = false;
  // Taken before MoveAndFacing starts writing signed scales, so it stays the reference for both
  // directions.
  localScaleX = object().localScale().x;
  setUpHealthBar();
  // HandleAnimasi sets speed to 0 during strikes and stuns and needs this copy to get the walking
  // speed back.
  speed_awal = speed;
  if (PlayerController::i) target = &PlayerController::i->object();
}

void EnemyAI::update() {
  if (!target) return;
  // Comes first because it sets dir, which the rays in Patrol and shoot_laser use. A turn decided
  // later in the frame therefore shows in movement and scale on the next update.
  MoveAndFacing();
  Patrol();
  SetWarnaDarah();
  HandleAnimasi();
  FollowPlayer();
  if (attackType == AttackType::can_shoot && !stunned &&
      Vec2::distance(object().position(), target->position()) > attack_range)
    shoot_laser();
}

void EnemyAI::MoveAndFacing() {
  const Vec2 p = object().position();
  const float step = speed * gameTime().deltaTime;
  const float side = moveRight ? 1.0f : -1.0f;
  dir = {side, 0};
  object().setPosition({p.x + side * step, p.y});
  object().setLocalScale({side * localScaleX, object().localScale().y});
  // The bar flips with the monster and back again, so it never reads mirrored.
  if (darah) darah->setLocalScale({side * darah_localScaleX, darah->localScale().y});
}

void EnemyAI::Patrol() {
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  if (!world) return;
  // A cast point that is not set gives an empty hit, which reads as nothing there; for CastPoint2
  // that means no floor.
  auto cast = [&](const Ref<Object>& from, float length, uint32_t mask) {
    return from ? world->raycast(from->position(), dir, length, mask) : RaycastHit{};
  };
  const RaycastHit wall = cast(CastPoint, range, ground);
  const RaycastHit floor = cast(CastPoint2, range2, ground);
  const RaycastHit hero = cast(CastPoint, range, player);
  const RaycastHit crowd = cast(CastPoint3, range_enemy, enemy);

  if (wall) {
    // A wall over a gap: keep walking into it this frame.
    if (!floor) return;
    moveRight = floor.collider->object().compareTag("ground") && !moveRight;
  }
  // No floor ahead is a ledge. A wall without floor has already returned above, so the wall turn
  // and the ledge turn cannot cancel each other in one frame.
  if (!floor) moveRight = !moveRight;
  // A hit on something without a hero tag leaves Attack as it was; only an empty ray clears it.
  if (!hero) {
    Attack = false;
  } else if (heroTag(hero.collider)) {
    Attack = true;
  }
  if (crowd && crowd.collider->object().compareTag("body")) moveRight = !moveRight;
}

void EnemyAI::HandleAnimasi() {
  // While Hurt or stunned, the attack flag and speed are not touched here, so a hurt monster keeps
  // the speed it had.
  if (!stunned && !Hurt) {
    if (Attack && heroAlive()) {
      setBool("Attack", true);
      speed = 0;
    } else {
      // Also reached when the hero is dead but still in the ray, which ends the strike and lets
      // the monster walk on.
      Attack = false;
      setBool("Attack", false);
      speed = speed_awal;
    }
  }
  if (animasiType != Animasi::ada_stun) return;
  if (stunned) {
    setBool("Stunned", true);
    speed = 0;
  } else {
    // speed needs no reset here: the branch at the top restores it in the first frame with neither
    // stunned nor Hurt set.
    setBool("Stunned", false);
  }
}

void EnemyAI::FollowPlayer() {
  if (stunned || Hurt || HeadEnemy::PlayerOnHead) return;
  const Vec2 me = object().position(), hero = target->position();
  const float h = hero.y - me.y;
  // The hero must be level with the monster or less than 1 unit above, and under 4 units away: 0.5
  // up and 3 away turns it, while 1 up or slightly below does not.
  if (h >= 0 && h < 1 && Vec2::distance(me, hero) < 4 && heroAlive()) {
    FlipToPlayer();
    // HandleAnimasi has already used the flag this frame, and Patrol raises it again next frame if
    // the hero ray still hits, so a strike in reach goes on.
    Attack = false;
  }
}

// Equal x keeps the current facing, so a hero directly overhead does not make the monster flip
// back and forth.
void EnemyAI::FlipToPlayer() {
  const float x = object().position().x, heroX = target->position().x;
  if (x > heroX) moveRight = false;
  else if (x < heroX) moveRight = true;
}

void EnemyAI::shoot_laser() {
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  if (!world || !laser_point) return;
  // The ray follows dir, so only a hero in front is seen, and laser_range limits how far.
  const RaycastHit sight = world->raycast(laser_point->position(), dir, laser_range, player);
  if (!sight || !heroTag(sight.collider) || !(delay < now(engine()))) return;
  // The flash cancels whatever else was waiting on this monster.
  stopAllRoutines();
  startRoutine(flashEye(0.2f));
  SfxManager::PlaySfx(laser_sound);
  if (bullet && laser_eye) instantiate(*bullet, laser_eye->position(), bullet->rotation());
  // A shot at 10 allows the next after 11. The stomp check reads the same stamp, so a shot also
  // holds off head contact for that second.
  delay = now(engine()) + 1;
}

// The upper bound is left out: the default 3 and 5 give 3 or 4. The result stays in damage until
// the next call.
void EnemyAI::AcakDamage() { damage = Random::range(min_dmg, max_dmg); }

// The two routines overlap: the push ends after about 0.25 seconds, while the stun lasts 2.
void EnemyAI::PlayStunnedAnim() {
  startRoutine(setStunnedAnim());
  startRoutine(EnemyKnockBack(0.1f, 10));
}

void EnemyAI::EnemyKnock() { startRoutine(EnemyKnockBack(0.02f, 8)); }

void EnemyAI::ChangeFacingIfPlayerAttacking() {
  if (stunned || !PlayerController::i) return;
  // Faces the hero, whichever side the blow came from; at equal x it faces right.
  moveRight = !(object().position().x > PlayerController::i->object().position().x);
}

void EnemyAI::Melee() { startRoutine(strike()); }

// Only flips the flag. HandleAnimasi turns it into the animation and the halt, and FollowPlayer
// and the laser check stay off meanwhile.
Routine EnemyAI::setStunnedAnim() {
  co_await nextFrame();
  stunned = true;
  co_await seconds(2);
  stunned = false;
}

// Pushes through the rigidbody's velocity, which is separate from speed, so it also works while
// speed is held at 0. The extra 0.15 makes EnemyKnock's 0.02 last 0.17 seconds.
Routine EnemyAI::EnemyKnockBack(float duration, float force) {
  // Backwards from the way the monster faces now.
  if (rb) rb->setVelocity({moveRight ? -force : force, 0});
  co_await seconds(duration + 0.15);
  if (rb) rb->setVelocity({0, 0});
  co_await nextFrame();
}

// The melee collider is on only for this 0.1 second window, starting one frame after Melee is
// called.
Routine EnemyAI::strike() {
  co_await nextFrame();
  if (MeleeCollider) MeleeCollider->setEnabled(true);
  co_await seconds(0.1);
  if (MeleeCollider) MeleeCollider->setEnabled(false);
}

Routine EnemyAI::flashEye(float time) {
  co_await nextFrame();
  if (laser_eye) laser_eye->setActive(true);
  co_await seconds(time);
  if (laser_eye) laser_eye->setActive(false);
}

void EnemyAI::onTriggerStay(Collider& other) {
  if (other.object().compareTag("dead zone")) {
    // Set before destroy, so the flag is already up when onDestroy calls payOut.
    GetReward = true;
    destroy(&object());
  }
  // delay serves as the stomp timer here, so a stomp also keeps the laser quiet for half a second.
  if (hurtHeroOnHead(other, damageOnHead, delay, 0.5))
    if (auto* melee = object().getComponentInChildren<MeleeEnemy>(true)) melee->ShowKnockUpDamage(damageOnHead, other);
}

void EnemyAI::onDestroy() { payOut(3, bonusFor(LevelManager::levelType())); }

bool EnemyAI::hitOnLayer(int layer) const { return layer == Layers::index("Enemy"); }

void EnemyAI::takeSwordBlow(int& hitsToStun, double& nextKnock, bool combo) {
  if (animasiType == Animasi::ada_stun) {
    // Hits on a monster already stunned do not count towards the next stun.
    if (!stunned) ++hitsToStun;
    // The tenth counted hit brings the counter to 10, triggers the stun and starts the count again
    // from 0. The caller owns the counter and passes it in with each blow.
    if (hitsToStun > 9) {
      PlayStunnedAnim();
      hitsToStun = 0;
    }
  }
  // Separate from the stun branch, so monsters that cannot be stunned are knocked back too. A
  // knock at 5 blocks the next until the clock passes 5.5.
  if (combo && now(engine()) > nextKnock) {
    EnemyKnock();
    nextKnock = now(engine()) + 0.5;
  }
}

void EnemyAI::describe(engine::TypeBuilder<EnemyAI>& type) {
  ENGINE_FIELDS(type,
      sesion, AIName, animasiType, attackType, range, range2, range_enemy, CastPoint, CastPoint2, CastPoint3,
      ground, player, enemy, speed, damageOnHead, HealthPoint, min_dmg, max_dmg, Fill, slider, darah,
      DeadEffect, moveRight, kena_pedang, kena_kunai, dead, GoldReward, laser_point, bullet, laser_eye,
      laser_sound, laser_range, attack_range);
  ENGINE_OPS(type, Melee);
  type.op("DisableHurtAnim", &EnemyAI::endHurt);
}

}  // namespace Velbrin
