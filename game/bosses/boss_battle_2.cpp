/*
 * Drives the second boss, which walks, strikes in reach and fires while shoot is set. Patrol,
 * MoveAndFacing and FollowPlayer are skipped during the volley, but Attacking and HandleAnimasi
 * still run for a ready boss, and the last of them to write speed wins. Shoot_Laser_Event is not
 * called from update; it is exposed through describe and does its own turning before the lasers
 * are made.
 */
#include "game/bosses/boss_battle_2.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/head_enemy.hpp"
#include "game/level/level_camera.hpp"

namespace Velbrin {
using namespace engine;

void BossBattle2::onCreate() {
  if (!i) i = this;
  BossBattle::onCreate();
}

void BossBattle2::update() {
  if (!target) return;
  if (!dead && !shoot) {
    Patrol();
    MoveAndFacing();
    FollowPlayer();
  }
  if (isReadyToBattle) {
    setAnimBool("isReady", true);
    follow_range = 30;
    attack_range = 6;
    shoot_range = 20;
    cannot_shoot_range = 13;
    Attacking();
    HandleAnimasi();
  } else {
    setAnimBool("isReady", false);
    follow_range = attack_range = shoot_range = cannot_shoot_range = 0;
  }
}

void BossBattle2::SetAtrribute() {
  BossBattle::SetAtrribute();
  // DialogueWithBoss::HideUI lifts the camera bounds for the dialogue, and ShowUI restores them
  // only if there is a hero to aim at; here they come back in any case.
  LevelCamera::useBoundRestrictions(true);
}

void BossBattle2::Patrol() {
  if (!floorAhead()) moveRight = !moveRight;
}

void BossBattle2::FollowPlayer() {
  if (HeadEnemy::PlayerOnHead || striking()) return;
  const float h = target->position().y - object().position().y;
  // A hero 3 units above is followed; one 4 above, or lower than the boss, is not.
  if (distanceToHero() <= follow_range && heroAlive() && h >= 0 && h < 4) {
    turnToHero();
    speed = speed_awal;
  } else {
    speed = 0;
  }
}

// Runs after the follow step and sets the speed again: a ready boss walks whenever the hero is
// out of reach, following or not.
void BossBattle2::Attacking() {
  drawNextStrike();
  if (distanceToHero() <= attack_range) {
    speed = 0;
    setAnimInt("attack", resting() ? 0 : randomAtk);
  } else {
    setAnimInt("attack", 0);
    speed = speed_awal;
  }
}

void BossBattle2::HandleAnimasi() {
  setAnimBool("dead", dead);
  setAnimBool("Shoot", shoot);
  // Has to come after Attacking, which may just have set the walking speed.
  if (shoot) speed = 0;
}

void BossBattle2::ChangeFacing() {
  const float side = moveRight ? 1.0f : -1.0f;
  dir = {side, 0};
  // The width comes from localScaleX, not the current scale, so repeated calls do not flip it
  // back: 2 gives -2 facing left each time.
  object().setLocalScale({side * localScaleX, object().localScale().y});
}

void BossBattle2::Shoot_Laser_Event() {
  if (!target) return;
  turnToHero();
  ChangeFacing();
  SfxManager::PlaySfx(laser_sound);
  if (!bullet) return;
  for (const Ref<Object>& eye : {laser_eye, laser_eye2})
    if (eye) instantiate(*bullet, eye->position(), bullet->rotation());
}

void BossBattle2::disableBodyColliders() {
  if (auto* box = object().getComponentInParent<BoxCollider2D>()) box->setEnabled(false);
  if (Object* head = findWithTag("head"))
    if (auto* box = head->getComponent<BoxCollider2D>()) box->setEnabled(false);
}

Object& BossBattle2::removedByDeadZone() { return object().parent() ? *object().parent() : object(); }

void BossBattle2::describe(TypeBuilder<BossBattle2>& type) {
  type.describeBase<BossBattle>();
  ENGINE_FIELDS(type, laser_eye, laser_eye2, bullet, laser_sound);
  ENGINE_OPS(type, Shoot_Laser_Event);
}

}  // namespace Velbrin
