#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// The "rate" button: opens the app's store page.
class InAppReview : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<InAppReview>& type);
  void Rate();
};

}  // namespace Velbrin
