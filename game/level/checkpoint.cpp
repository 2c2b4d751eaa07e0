#include "game/level/checkpoint.hpp"

#include "engine/anim/sprite_renderer.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/checkpoint_run.hpp"
#include "game/level/pickups/hero_touch.hpp"

namespace Velbrin {
using namespace engine;

void Checkpoint::onStart() {
  // A run resumed here starts at this flag (or past it): it shows as reached.
  const CheckpointRun::AtFlag& at = CheckpointRun::atFlag();
  if (at.scene >= 0 && object().position().x <= at.flag.x + 0.5f) raise();
}

void Checkpoint::onTriggerEnter(Collider& other) {
  if (reached_ || !touchedByHeroLayer(other)) return;
  CheckpointRun::reach(object().position());
  raise();
}

void Checkpoint::raise() {
  reached_ = true;
  if (pennant) pennant->sprite = raised;
}

void Checkpoint::describe(engine::TypeBuilder<Checkpoint>& type) { ENGINE_FIELDS(type, pennant, raised); }

}  // namespace Velbrin
