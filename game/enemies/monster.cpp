/*
 * Carries out the shared life of a monster: its health bar, hurt flash, weapon hits and reward. A
 * hit lowers HealthPoint in takeWeaponDamage, beatenByHit tests the result, and reactToWeaponHit
 * shows the new value on the bar. The flash and the bar's brief appearance run as routines beside
 * the frame updates, and payOut depends on the GetReward flag that beatenByHit raises.
 */
#include "game/enemies/monster.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio/sfx_manager.hpp"
#include "game/enemies/combat_steps.hpp"
#include "game/ui/accessibility.hpp"

namespace Velbrin {
using namespace engine;

// The comparisons are strict, so the exact borders belong to no band. With m = 40, 30 gives Full,
// 15 Half and 5 Low, while 20 and 10 return false and leave `out` untouched.
bool Monster::barColour(const engine::Engine& e, float v, float m, Color& out) {
  using Accessibility::HealthBand;
  if (v > 0.5f * m) {
    out = Accessibility::healthColour(e, HealthBand::Full);
  } else if (v > 0.25f * m && v < 0.5f * m) {
    out = Accessibility::healthColour(e, HealthBand::Half);
  } else if (v < 0.25f * m) {
    out = Accessibility::healthColour(e, HealthBand::Low);
  } else {
    return false;
  }
  return true;
}

void Monster::setBool(const char* name, bool v) {
  if (anim) anim->setBool(name, v);
}

// HealthPoint must hold its starting value by now, because it becomes the bar's maximum.
void Monster::setUpHealthBar() {
  if (darah) darah_localScaleX = darah->localScale().x;
  if (slider) {
    slider->maxValue = static_cast<float>(HealthPoint);
    slider->setValue(slider->maxValue);
  }
  if (darah) darah->setActive(false);
}

void Monster::SetWarnaDarah() {
  if (!slider || !Fill) return;
  Color c;
  if (!barColour(engine(), slider->value(), slider->maxValue, c)) return;
  if (auto* image = Fill->getComponent<Image>()) image->color = c;
}

void Monster::PlayHurtAnim() { startRoutine(setHurtAnim()); }

void Monster::ShowHealthBar(float time) { startRoutine(OnOffHealthBar(time)); }

void Monster::endHurt() {
  Hurt = false;
  setBool("Hurt", false);
}

Routine Monster::setHurtAnim() {
  co_await nextFrame();
  Hurt = true;
  setBool("Hurt", true);
  co_await seconds(0.3);
  Hurt = false;
  // The flag may already be down in the animator, since endHurt can cut the flash short.
  if (anim && anim->getBool("Hurt")) anim->setBool("Hurt", false);
}

Routine Monster::OnOffHealthBar(float time) {
  co_await nextFrame();
  if (darah) darah->setActive(true);
  co_await seconds(time);
  if (darah) darah->setActive(false);
}

int Monster::takeWeaponDamage(Weapon weapon) {
  const int damage = landWeaponHit(weapon, kena_pedang, kena_kunai);
  HealthPoint -= damage;
  return damage;
}

bool Monster::beatenByHit() {
  if (HealthPoint > 0) return false;
  // Raised before the removal, because payOut gives nothing without it; a monster removed in
  // another way leaves no reward.
  GetReward = true;
  SfxManager::PlaySfx(dead);
  if (DeadEffect) instantiate(*DeadEffect, object().position(), 0);
  destroy(&object());
  return true;
}

void Monster::reactToWeaponHit(Object* damageNumber) {
  PlayHurtAnim();
  if (auto* burst = object().getComponentInChildren<ParticleSystem>()) burst->play();
  turnOnHit();
  if (slider) slider->setValue(static_cast<float>(HealthPoint));
  ShowHealthBar(4);
  if (damageNumber) instantiate(*damageNumber, object().position(), 0);
}

void Monster::payOut(int coins, int bonus) {
  if (!GetReward) return;
  dropCoins(GoldReward, object().position(), coins);
  payForKill(sesion, bonus, 10, 20);
}

}  // namespace Velbrin
