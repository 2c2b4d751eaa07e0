/*
 * Lays out the failed panel each time it is enabled, after asking CheckpointRun whether the run
 * can be resumed.
 */
#include "game/level/continue_offer.hpp"

#include "engine/core/type_registry.hpp"
#include "game/level/checkpoint_run.hpp"

namespace Velbrin {
using namespace engine;

namespace {
void placeAt(const Ref<Object>& button, float x) {
  if (button) button->setLocalPosition({x, button->localPosition().y});
}
}  // namespace

void ContinueOffer::onEnable() {
  const bool offered = CheckpointRun::canContinue();
  if (continueButton) continueButton->setActive(offered);
  placeAt(continueButton, -340);
  // Three buttons stand at -340, 0 and 340, two at -170 and 170, so neighbours are 340 apart
  // either way.
  placeAt(retryButton, offered ? 0 : -170);
  placeAt(homeButton, offered ? 340 : 170);
}

void ContinueOffer::Continue() { CheckpointRun::continueFromFlag(); }

void ContinueOffer::describe(engine::TypeBuilder<ContinueOffer>& type) {
  ENGINE_FIELDS(type, continueButton, retryButton, homeButton);
  ENGINE_OPS(type, Continue);
}

}  // namespace Velbrin
