#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// The "rate" button: opens the app's store page.
class InAppReview : public engine::Behaviour {
 public:
  void Rate();
};

}  // namespace Velbrin
