/*
 * Lifts floating damage numbers and writes their text. The two write functions change the template
 * rather than a copy, so they must run before the copy is made, and their text stays until the
 * next write.
 */
#include "game/player/damage_number.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/text_mesh.hpp"

namespace Velbrin {
using namespace engine;

void textDamage::update() {
  const Vec2 p = object().position();
  // Scaled by the frame's time: at speed 1, a frame of 0.02 s lifts the number by 0.02 units.
  object().setPosition({p.x, p.y + speed * gameTime().deltaTime});
}

namespace {
TextMesh* textOf(Object& templ) { return templ.getComponentInChildren<TextMesh>(true); }

std::string signedNumber(const char* prefix, int n) {
  std::string out(prefix);
  out += std::to_string(n);
  return out;
}
}  // namespace

void writeDamageText(Object& templ, int damage, float fontSize) {
  if (TextMesh* t = textOf(templ)) {
    t->text = signedNumber("-", damage);
    t->fontSize = fontSize;
  }
}

void writeWeaponDamage(Object& templ, int damage, bool critical) {
  TextMesh* t = textOf(templ);
  if (!t) return;
  if (critical) {
    t->text = signedNumber("Critical -", 2 * damage);
    t->color = {1, 0, 0, 1};
    t->fontSize = 30;
  } else {
    t->text = signedNumber("-", damage);
    t->color = {1, 30 / 255.0f, 30 / 255.0f, 1};
    t->fontSize = 20;
  }
}

void textDamage::describe(engine::TypeBuilder<textDamage>& type) { ENGINE_FIELDS(type, speed); }

}  // namespace Velbrin
