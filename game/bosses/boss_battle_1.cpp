/*
 * Runs the first boss's frame as a fixed sequence. While it lives, Patrol may set the speed to 0
 * before MoveAndFacing is called, and FollowPlayer then picks the speed that stands until the next
 * frame's Patrol. isReadyToBattle switches the follow range and the strike draw, so before the
 * fight the boss does not follow a hero at a distance.
 */
#include "game/bosses/boss_battle_1.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/enemies/head_enemy.hpp"

namespace Velbrin {
using namespace engine;

void BossBattle1::onCreate() {
  if (!i) i = this;
  BossBattle::onCreate();
}

void BossBattle1::update() {
  if (!target) return;
  if (!dead) {
    Patrol();
    MoveAndFacing();
    FollowPlayer();
  }
  // Runs for a dead boss too, so that HandleAnimasi can pass the dead flag to the animator.
  if (isReadyToBattle) {
    setAnimBool("isReady", true);
    follow_range = 30;
    drawNextStrike();
    HandleAnimasi();
  } else {
    setAnimBool("isReady", false);
    follow_range = 0;
  }
}

void BossBattle1::Patrol() {
  if (!floorAhead()) moveRight = !moveRight;
  PhysicsWorld* world = engine().get<PhysicsWorld>();
  if (!world || !CastPoint) return;
  // A hit on an object not tagged Player leaves the speed and the attack as they were.
  const RaycastHit hero = world->raycast(CastPoint->position(), dir, range, player);
  if (!hero) {
    setAnimInt("attack", 0);
  } else if (hero.collider->object().compareTag("Player")) {
    speed = 0;
    setAnimInt("attack", resting() ? 0 : randomAtk);
  }
}

void BossBattle1::FollowPlayer() {
  if (HeadEnemy::PlayerOnHead || striking()) return;
  if (distanceToHero() <= follow_range && heroAlive()) {
    turnToHero();
    speed = speed_awal;
  } else {
    speed = 0;
  }
}

void BossBattle1::HandleAnimasi() { setAnimBool("dead", dead); }

void BossBattle1::disableBodyColliders() {
  if (auto* edge = object().getComponentInParent<EdgeCollider2D>()) edge->setEnabled(false);
  if (auto* box = object().getComponentInChildren<BoxCollider2D>()) box->setEnabled(false);
}

void BossBattle1::describe(TypeBuilder<BossBattle1>& type) {
  type.describeBase<BossBattle>();
  ENGINE_FIELDS(type, range, CastPoint, player);
}

}  // namespace Velbrin
