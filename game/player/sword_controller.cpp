/*
 * Each trigger contact is resolved to a target, which takes its damage first; then the number is
 * written, the blow's side effects run and the target reacts with that number in hand. The two
 * counters live here, so they carry over from one target to the next until a kill.
 */
#include "game/player/sword_controller.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "game/player/damage_number.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/weapon_target.hpp"

namespace Velbrin {
using namespace engine;

// Hits one to four raise the counter and answer false; the fifth brings it to 5, which sets it
// back to 0 and answers true.
bool swordController::nextIsCritical() {
  if (++Crit_count < 5) return false;
  Crit_count = 0;
  return true;
}

void swordController::onTriggerEnter(Collider& other) {
  WeaponTarget* target = WeaponTarget::touched(other.object());
  if (!target || !target->takesHits()) return;
  const int damage = target->takeWeaponDamage(Weapon::Sword);
  // The damage is already dealt by now, so in this method a critical affects only the number's
  // text.
  Critical = nextIsCritical();
  if (textDamage) writeWeaponDamage(*textDamage, damage, Critical);
  target->takeSwordBlow(KnockCount, delay, PlayerController::i && PlayerController::i->comboCount > 0);
  if (target->beatenByHit()) {
    Crit_count = 0;
    KnockCount = 0;
  }
  target->reactToWeaponHit(textDamage.get());
}

void swordController::describe(engine::TypeBuilder<swordController>& type) {
  ENGINE_FIELDS(type, textDamage);
}

}  // namespace Velbrin
