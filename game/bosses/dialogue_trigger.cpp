/*
 * Turns the hero's entry into a zone into one boss dialogue on maps 1 and 2. The hero is stopped
 * first, then the map picks the boss's dialogue holder, dialogType picks the opening or defeat
 * lines, and the zone is destroyed.
 */
#include "game/bosses/dialogue_trigger.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/dialogue_with_boss.hpp"
#include "game/level/game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

void DialogueTrigger::onCreate() {
  if (DisableOnAwake) object().setActive(false);
}

void DialogueTrigger::onTriggerEnter(Collider& other) {
  if (other.object().layer() != Layers::index("Player")) return;
  const Map map = GameManager::Map_();
  if (map != Map::Map1 && map != Map::Map2 && map != Map::Map3 && map != Map::Map4) {
    log("collision not found");
    return;
  }
  // On maps 1 and 2 DialogueWithBoss gives the speed back when a line is closed.
  PlayerController::SetSpeed(0);
  if (map == Map::Map3 || map == Map::Map4 || startDialog) return;
  startDialog = true;
  // The two holder types are siblings, so both are cast to their base to give the conditional one
  // type.
  DialogueWithBoss* holder = map == Map::Map1 ? static_cast<DialogueWithBoss*>(DialogueWithBoss1::i.get())
                                              : static_cast<DialogueWithBoss*>(DialogueWithBoss2::i.get());
  if (holder) {
    if (dialogType == DialogType::OnDead)
      holder->PlayDialogStateOnDead();
    else
      holder->PlayDialogStateAwake();
  }
  destroy(&object());
}

void DialogueTrigger::describe(TypeBuilder<DialogueTrigger>& type) {
  ENGINE_FIELDS(type, DisableOnAwake, dialogType);
}

}  // namespace Velbrin
