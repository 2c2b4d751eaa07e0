/*
 * Hides the win panel's buttons on creation, reveals them on request and leads on to the next
 * scene. ShowAllButton is static and works through the instance claimed in onCreate, so it does
 * nothing while there is none.
 */
#include "game/level/button_finish_line_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/game_manager.hpp"
#include "game/progress/loading/loading_controller.hpp"
#include "game/state/persistent_instance.hpp"

namespace Velbrin {

void ButtonFinishLineController::onCreate() {
  claimSceneInstance(this, i);
  for (auto& b : buttons)
    if (b) b->setActive(false);
}

void ButtonFinishLineController::ShowAllButton() {
  if (!i) return;
  for (auto& b : i->buttons)
    if (b) b->setActive(true);
}

void ButtonFinishLineController::NextLevel() {
  GameManager* level = GameManager::i.get();
  LoadingController* loading =
      level && level->CanvasLoading ? level->CanvasLoading->getComponent<LoadingController>() : nullptr;
  if (!loading) {
    engine::logError("ButtonFinishLineController: the level has no loading screen, so NEXT cannot leave it");
    return;
  }
  const std::vector<std::string>& buildList = scenes().buildList();
  // The build list's order decides the next level. In a list of 10 scenes, index 4 leads to entry
  // 5, while index 9 gives 10, which is past the end and falls back to Home.
  const size_t next = static_cast<size_t>(scenes().activeScene().buildIndex + 1);
  // The last level of the last map leads to the closing scene.
  const bool gameDone = level->LastLevel && level->map == Map::Map4;
  loading->PindahScene(gameDone ? "Ending" : next < buildList.size() ? buildList[next] : "Home");
}

void ButtonFinishLineController::describe(engine::TypeBuilder<ButtonFinishLineController>& type) {
  ENGINE_FIELDS(type, buttons);
  ENGINE_OPS(type, ShowAllButton, NextLevel);
}

}  // namespace Velbrin
