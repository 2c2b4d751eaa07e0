/*
 * Steers a flying enemy by its distance to the hero. onCreate loads the stats for the kind and
 * difficulty, onStart records the scale and home position, and update then picks one action per
 * frame: chase, fire a volley or drift home. Shot_Laser spawns the projectiles at once while
 * flashEyes shows the eyes over the following frames. Health, reward and hurt state are shared
 * with the Monster base.
 */
#include "game/enemies/bird_ai.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/enemy_ai.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/level_manager.hpp"

namespace Velbrin {
using namespace engine;

bool BirdAI::statsFor(EnemyName name, LevelType level, Stats& out) {
  static constexpr int health[2][3] = {{200, 300, 500}, {300, 400, 600}};
  static constexpr float speeds[3] = {4, 4.5f, 5};
  const int l = static_cast<int>(level), n = static_cast<int>(name);
  // Keeps both indexes inside the tables. blue_bat is 2 and has no health row, so it gets false
  // and onCreate leaves its fields as they are.
  if (l < 0 || l > 2 || n < 0 || n > 1) return false;
  // A skull_bird at level index 1 gets 400 health and speed 4.5; both ranges are the same for
  // every row.
  out = {health[n][l], speeds[l], 20, 5.5f};
  return true;
}

int BirdAI::bonusFor(LevelType level) {
  switch (level) {
    case LevelType::easy:
      return 3;
    case LevelType::normal:
      return 4;
    case LevelType::hard:
      return 5;
  }
  return 0;
}

void BirdAI::onCreate() {
  Stats s;
  if (!statsFor(AIName, LevelManager::levelType(), s)) return;
  HealthPoint = s.healthPoint;
  speed = s.speed;
  follow_range = s.followRange;
  attack_range = s.attackRange;
}

void BirdAI::onStart() {
  GetReward = false;
  anim = getComponent<Animator>();
  if (laser_eye) laser_eye->setActive(false);
  if (laser_eye2) laser_eye2->setActive(false);
  // Read before the first FaceHero call, which overwrites the scale with a signed copy of these
  // values.
  localScaleX = object().localScale().x;
  localScaleY = object().localScale().y;
  setUpHealthBar();
  if (PlayerController::i) target = &PlayerController::i->object();
  targetAwal = object().position();
}

void BirdAI::update() {
  // A dead or missing hero leaves the flyer where it is.
  if (!target || !PlayerController::i || PlayerController::i->dead) return;
  SetWarnaDarah();
  FaceHero();
  const Vec2 me = object().position(), hero = target->position();
  distance = Vec2::distance(hero, me);
  const float step = speed * gameTime().deltaTime;
  // Both bounds are strict: with ranges 20 and 5.5, the flyer chases at 12, but at exactly 5.5 it
  // may fire and at 20 it heads home.
  if (distance < follow_range && distance > attack_range) {
    object().setPosition(moveTowards(me, hero, step));
    return;
  }
  const double now = gameTime().time;
  // A volley at 10 blocks the next until the clock passes 12. While waiting or Hurt, the flyer
  // falls through to the drift home, and the chase resumes if that carries it beyond attack_range.
  if (distance <= attack_range && delay_attack < now && !Hurt) {
    setBool("Attack", true);
    Shot_Laser();
    delay_attack = now + 2;
    return;
  }
  setBool("Attack", false);
  object().setPosition(moveTowards(me, targetAwal, step));
}

void BirdAI::FaceHero() {
  moveRight = object().position().x < target->position().x;
  const float side = moveRight ? 1.0f : -1.0f;
  object().setLocalScale({side * localScaleX, localScaleY});
  // The bar flips back with the flyer, so it never reads mirrored.
  if (darah) darah->setLocalScale({side * darah_localScaleX, darah->localScale().y});
}

void BirdAI::Shot_Laser() {
  // The flash cancels whatever else was waiting, a pending bar hide included.
  stopAllRoutines();
  startRoutine(flashEyes(0.2f));
  SfxManager::PlaySfx(laser_sound);
  SfxManager::PlaySfx(bird_sound);
  if (!bullet) return;
  // Each eye that is set fires its own copy, with the template's rotation.
  for (const Ref<Object>& eye : {laser_eye, laser_eye2})
    if (eye) instantiate(*bullet, eye->position(), bullet->rotation());
}

// Only switches the eye objects; the eyes light one frame after the volley and go dark after time
// seconds.
Routine BirdAI::flashEyes(float time) {
  co_await nextFrame();
  if (laser_eye) laser_eye->setActive(true);
  if (laser_eye2) laser_eye2->setActive(true);
  co_await seconds(time);
  if (laser_eye) laser_eye->setActive(false);
  if (laser_eye2) laser_eye2->setActive(false);
}

void BirdAI::onDestroy() { payOut(5, bonusFor(LevelManager::levelType())); }

bool BirdAI::hitOnLayer(int layer) const { return layer == Layers::index("Bird"); }

void BirdAI::describe(engine::TypeBuilder<BirdAI>& type) {
  ENGINE_FIELDS(type, sesion, AIName, follow_range, attack_range, HealthPoint, speed, Fill, slider, darah,
                moveRight, DeadEffect, bullet, laser_eye, laser_eye2, bird_sound, laser_sound, kena_pedang,
                kena_kunai, dead, GoldReward);
  // endHurt is exposed under another name, so anything that looks the operation up must use this
  // string.
  type.op("DisableHurt", &BirdAI::endHurt);
}

}  // namespace Velbrin
