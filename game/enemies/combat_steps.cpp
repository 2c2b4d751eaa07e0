/*
 * Holds the combat steps as free functions that keep no state of their own. They act through the
 * hero instance and the game's managers, and whatever must last between calls, such as the stomp
 * timer, belongs to the caller and is passed by reference.
 */
#include "game/enemies/combat_steps.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/level/camera_shake.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/gates/unlock_locked_manager.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

int landWeaponHit(Weapon weapon, const AudioClip* swordSound, const AudioClip* shurikenSound) {
  CameraShake::playShake();
  SfxManager::PlaySfx(weapon == Weapon::Sword ? swordSound : shurikenSound);
  // Runs before the hero's damage fields are read below, so the returned value comes from the new
  // draw.
  GameManager::UpdateDamage();
  PlayerController* hero = PlayerController::i.get();
  return !hero ? 0 : weapon == Weapon::Sword ? hero->damageSword : hero->damageShuriken;
}

void dropCoins(const Ref<Object>& coin, Vec2 at, int count) {
  // Drawn once outside the loop, so all coins of one drop start at the same spot.
  const float r = Random::range(-1.0f, 1.0f);
  if (coin)
    for (int k = 0; k < count; ++k) coin->engine().instantiate(*coin, Vec2{at.x + r, at.y + 1}, 0);
}

void payForKill(Sesion section, int bonus, int scoreMin, int scoreMax) {
  UnlockLockedManager::min_unlock_count(section);
  GameManager::setBonus(GameManager::Bonus() + bonus);
  GameManager::AddScore(Random::range(scoreMin, scoreMax));
}

bool hurtHeroOnHead(const Collider& other, int damageOnHead, double& nextStomp, double pause) {
  const double now = other.engine().time().time;
  // A rejected contact leaves nextStomp untouched. After a stomp at 8 with a pause of 0.5,
  // contacts are ignored up to and including 8.5.
  if (!other.object().compareTag("GroundCheck") || now <= nextStomp) return false;
  PlayerController* hero = PlayerController::i.get();
  GameManager::PlayerKnockUpAndGiveDamage(damageOnHead, hero ? hero->knockUpForce : 0,
                                          hero ? hero->kena_rintangan : nullptr);
  nextStomp = now + pause;
  return true;
}

}  // namespace Velbrin
