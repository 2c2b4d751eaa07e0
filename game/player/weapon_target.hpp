#pragma once

namespace engine {
class Object;
}

namespace Velbrin {

enum class Weapon { Sword, Shuriken };

// What the hero's sword and shurikens hurt: walking monsters, flyers and bosses take their hits
// through this, so the weapons need not know them. A hit runs takeWeaponDamage, then the weapon
// writes its damage number, then beatenByHit and reactToWeaponHit.
class WeaponTarget {
 public:
  virtual ~WeaponTarget() = default;

  // Whether a weapon touching a collider of this layer (index) hits this target.
  virtual bool hitOnLayer(int layer) const = 0;
  // Camera shake, the hit sound for the weapon, a fresh damage draw and the health lowered by the
  // hero's damage for the weapon. Returns the damage dealt.
  virtual int takeWeaponDamage(Weapon weapon) = 0;
  // True when the hit beat the target (a monster is then removed with its pay-out).
  virtual bool beatenByHit() = 0;
  // The reaction to every hit, beaten or not; then the damage number (already written) shown
  // at the target.
  virtual void reactToWeaponHit(engine::Object* damageNumber) = 0;
  // Weapons pass through a target that is not fighting yet or is already beaten: no damage, no
  // number, and shurikens fly on.
  virtual bool takesHits() const { return true; }
  // What a sword hit does besides the damage: `hitsToStun` and `nextKnock` (a game-clock stamp)
  // are the sword's own counts, kept across targets; `combo` is true during the hero's combo.
  virtual void takeSwordBlow(int& /*hitsToStun*/, double& /*nextKnock*/, bool /*combo*/) {}

  // The target a weapon touching `hit` strikes: the nearest of `hit` and its parents that takes
  // hits on `hit`'s layer; null when there is none.
  static WeaponTarget* touched(const engine::Object& hit);
};

}  // namespace Velbrin
