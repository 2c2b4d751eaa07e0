/*
 * Flies a projectile from firing to impact. Creation takes the damage from the current map and
 * difficulty, the start turns the hero's position into one velocity and one angle, and each update
 * only rotates the sprite towards that angle, so no later step here changes the path. A trigger
 * entry ends the flight, either by damaging the hero or by bursting on an obstacle.
 */
#include "game/enemies/laser_controller.hpp"

#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/camera_shake.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/player_controller.hpp"
#include "game/progress/level_manager.hpp"

namespace Velbrin {
using namespace engine;

bool LaserController::damageFor(Map map, LevelType level, int& out) {
  const int m = static_cast<int>(map), l = static_cast<int>(level);
  if (m < 0 || m > 3 || l < 0 || l > 2) return false;
  // Maps 0 and 1 start at 3, maps 2 and 3 at 6, and the level adds 0 to 2: map 2 at level 1 gives
  // 7. Indices outside those ranges leave `out` untouched, so the caller's damage stays.
  out = (m < 2 ? 3 : 6) + l;
  return true;
}

void LaserController::onCreate() {
  rb = getComponent<Rigidbody2D>();
  damageFor(GameManager::Map_(), LevelManager::levelType(), damage);
}

void LaserController::onStart() {
  if (PlayerController::i) target = &PlayerController::i->object();
  if (!target) return;
  const Vec2 to = target->position() - object().position();
  // Aimed once: the projectile does not home.
  if (rb) rb->setVelocity(to.normalized() * speed);
  dir_for_angle = to;
  angle = std::atan2(to.y, to.x) * 57.29578f;
}

void LaserController::update() {
  // Turns along the shorter arc, by a share of the way each frame.
  const float current = object().rotation();
  const float goal = angle + static_cast<float>(tambahan_angle);
  // The remainder lies in -180..180: from 350 to 10 degrees the difference of -340 becomes 20, a
  // short turn forward instead of a long one back.
  const float delta = std::remainder(goal - current, 360.0f);
  // The clamp prevents overshooting on a long frame: at speed 8, a frame of 0.125 s or more lands
  // exactly on the goal.
  object().setRotation(current + delta * clamp01(speed * gameTime().deltaTime));
}

void LaserController::onTriggerEnter(Collider& other) {
  const Object& hit = other.object();
  if (hit.compareTag("Player")) {
    CameraShake::playShake();
    PlayerController* hero = PlayerController::i.get();
    if (hero && hero->grounded) PlayerController::PlayKnockedAnim();
    GameManager::GiveDamageToPlayer(damage, hero ? hero->kena_rintangan : nullptr);
    if (textDamage) {
      // Written into the template first, so the copy made below already shows the number.
      writeDamageText(*textDamage, damage, 20);
      const Vec2 at = target ? target->position() : hit.position();
      instantiate(*textDamage, Vec2{at.x, at.y + Random::range(-1.5f, 1.0f)}, 0);
    }
    destroy(&object());
  }
  const int layer = hit.layer();
  if (layer == Layers::index("Ground") || layer == Layers::index("Pad") || hit.compareTag("kunai")) {
    CameraShake::playShake();
    SfxManager::PlaySfx(kena_objek);
    if (laser_particle) instantiate(*laser_particle, object().position(), 0);
    destroy(&object());
  }
}

void LaserController::describe(engine::TypeBuilder<LaserController>& type) {
  ENGINE_FIELDS(type, textDamage, damage, speed, tambahan_angle, laser_particle, kena_objek);
}

}  // namespace Velbrin
