#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace Velbrin {

// Scene buttons: each names the scene it opens.
class PindahScene : public engine::Behaviour {
 public:
  void pindahScene(const std::string& NamaScene);
};

}  // namespace Velbrin
