#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The failed panel's CONTINUE: shown beside RETRY when the hero died past a checkpoint flag of
// the level (CheckpointRun), with RETRY and HOME moved over to make room; otherwise the panel
// holds RETRY and HOME alone, as it always did.
class ContinueOffer : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ContinueOffer>& type);
  engine::Ref<engine::Object> continueButton, retryButton, homeButton;

  void onEnable() override;
  void Continue();
};

}  // namespace Velbrin
