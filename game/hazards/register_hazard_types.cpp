/*
 * Registers the hazards and their fields by name. The fields for travelling between bounds are
 * entered by one shared helper, used for both the moving platform and the blade, and the other
 * types list their own directly.
 */
#include "game/hazards/register_hazard_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/hazards/platforms.hpp"
#include "game/hazards/traps.hpp"

namespace Velbrin {
using engine::TypeRegistry;

namespace {
// Returns the builder for T itself, not for the base, so a caller can go on chaining fields of its
// own class, as the blade does.
template <class T>
engine::TypeBuilder<T>& travelFields(engine::TypeBuilder<T>& t) {
  using B = TravelBetweenBounds;
  return t.field("TopDown", &B::TopDown)
      .field("LeftRight", &B::LeftRight)
      .field("batasKanan", &B::batasKanan)
      .field("batasKiri", &B::batasKiri)
      .field("batasAtas", &B::batasAtas)
      .field("batasBawah", &B::batasBawah)
      .field("moveRight", &B::moveRight)
      .field("moveTop", &B::moveTop);
}
}  // namespace

void registerHazardTypes() {
  // Held in a named variable because travelFields takes a non-const reference.
  auto pad = TypeRegistry::add<PadMovement>("PadMovement");
  travelFields(pad);
  // The same platform under its namespaced name, as level scenes use both.
  TypeRegistry::alias("Velbrin.PadMovement", "PadMovement");
  TypeRegistry::add<PadFall>("PadFall").field("smoke_particle", &PadFall::smoke_particle);
  auto b = TypeRegistry::add<blade>("blade");
  travelFields(b).field("panel_pause", &blade::panel_pause).field("textDamage", &blade::textDamage);
  // Does not go through travelFields, so of those names it registers only moveRight.
  TypeRegistry::add<saw>("saw")
      .field("textDamage", &saw::textDamage)
      .field("moveRight", &saw::moveRight)
      .field("ground", &saw::ground)
      .field("range", &saw::range)
      .field("castPoint", &saw::castPoint);
  TypeRegistry::add<swingAxe>("swingAxe")
      .field("damage", &swingAxe::damage)
      .field("force", &swingAxe::force)
      .field("textDamage", &swingAxe::textDamage);
  // Entered by name alone, with no fields.
  TypeRegistry::add<Chain>("Chain");
}

}  // namespace Velbrin
