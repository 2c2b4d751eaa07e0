/*
 * Keeps a trigger zone at an offset from its target and fails the level when the hero enters it.
 * The entry marks the hero dead at once, and a routine swaps the play display for the failure
 * screen later.
 */
#include "game/level/dead_zone_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/game_manager.hpp"
#include "game/level/level_camera.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void DeadZoneController::onCreate() {
  // This height lasts only while followY is off; otherwise update replaces it: target at 3 with an
  // offset of -12 gives -9.
  object().setPosition({object().position().x, pos_y});
  if (!target)
    if (Camera* main = Camera::main()) target = &main->object();
}

void DeadZoneController::update() {
  if (!target || (!followX && !followY)) return;
  Vec2 p = target->position() + offset;
  // An axis that is not followed keeps the object's own coordinate.
  Vec2 own = object().position();
  object().setPosition({followX ? p.x : own.x, followY ? p.y : own.y});
}

void DeadZoneController::onTriggerEnter(Collider& other) {
  if (other.object().layer() != Layers::index("Player")) return;
  if (PlayerController::i) PlayerController::i->dead = true;
  if (LevelCamera::i) LevelCamera::i->Offset = {2, 6};
  startRoutine(failAfterFall());
}

Routine DeadZoneController::failAfterFall() {
  // The wait leaves a second between the hero's death and the failure screen.
  co_await seconds(1);
  if (GameManager* gm = GameManager::i.get()) {
    if (gm->CanvasGame) gm->CanvasGame->setEnabled(false);
    if (gm->CanvasFailed) gm->CanvasFailed->object().setActive(true);
  }
}

void DeadZoneController::describe(engine::TypeBuilder<DeadZoneController>& type) {
  ENGINE_FIELDS(type, target, offset, followX, followY, pos_y);
}

}  // namespace Velbrin
