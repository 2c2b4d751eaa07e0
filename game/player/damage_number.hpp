#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace Velbrin {

// The floating damage number: rises at a fixed speed. Its template removes itself.
class textDamage : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<textDamage>& type);
  float speed = 1;  // units/s upwards

  void update() override;
};

// Writes "-" and the damage at a font size into the damage number template (the text among its
// children), so the copies made next show it; the colour stays the template's.
void writeDamageText(engine::Object& templ, int damage, float fontSize);
// A weapon's number for damage d: "-d" in (255, 30, 30) at size 20, or for a critical
// "Critical -2d" in pure red at size 30. The health lost is d either way.
void writeWeaponDamage(engine::Object& templ, int damage, bool critical);

}  // namespace Velbrin
