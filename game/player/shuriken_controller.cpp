/*
 * Flies a thrown projectile and settles what it hits. onCreate() fixes direction and lifetime
 * once, and onTriggerEnter() sorts each contact into target, obstacle or boss. Hits on targets go
 * through hitTarget(), and both hits and obstacles end in breakHere().
 */
#include "game/player/shuriken_controller.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/hero_level.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/weapon_target.hpp"

namespace Velbrin {
using namespace engine;

void ShurikenController::onCreate() {
  rb = getComponent<Rigidbody2D>();
  SfxManager::PlaySfx(sound_awake);
  // Without a hero it flies right.
  const bool right = !PlayerController::i || PlayerController::i->facingRight;
  if (rb) rb->setVelocity({right ? speed : -speed, 0});
  destroy(&object(), 1.0f);
}

// Per frame, not per second: the spin follows the frame rate.
void ShurikenController::update() { object().rotate(15); }

void ShurikenController::onTriggerEnter(Collider& other) {
  const Object& hit = other.object();
  const int layer = hit.layer();
  const bool bossLayer = layer == Layers::index("Boss Battle");
  WeaponTarget* target = WeaponTarget::touched(hit);
  // Bosses are left to the last block, which first asks whether they take hits.
  if (target && !bossLayer) hitTarget(*target);
  const bool obstacle = layer == Layers::index("Ground") || layer == Layers::index("Pad") ||
                        layer == Layers::index("Axe") || hit.compareTag("gear") || hit.compareTag("laser");
  if (obstacle) {
    SfxManager::PlaySfx(kena_objek);
    HeroLevel::of(engine()).shakeCamera();
    breakHere();
  }
  if (bossLayer) {
    if (!target) {
      log("collision null, set dulu");
    } else if (target->takesHits()) {
      // A boss waiting for its dialogue, or dying, lets shurikens fly through.
      hitTarget(*target);
    }
  }
}

void ShurikenController::hitTarget(WeaponTarget& target) {
  const int damage = target.takeWeaponDamage(Weapon::Shuriken);
  Crit_count = Random::range(0, 6);
  Critical = Crit_count == 5;
  // The damage is already dealt, so a critical changes only the number shown. The text must be in
  // the template before reactToWeaponHit() receives it.
  if (textDamage) writeWeaponDamage(*textDamage, damage, Critical);
  if (target.beatenByHit()) Crit_count = 0;
  target.reactToWeaponHit(textDamage.get());
  breakHere();
}

// Used for obstacles as well as targets; without an effect set, the projectile is simply removed.
void ShurikenController::breakHere() {
  if (EfekHitEnemy) instantiate(*EfekHitEnemy, object().position(), 0);
  destroy(&object());
}

void ShurikenController::describe(engine::TypeBuilder<ShurikenController>& type) {
  ENGINE_FIELDS(type, textDamage, kena_objek, sound_awake, speed, EfekHitEnemy);
}

}  // namespace Velbrin
