#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace Velbrin {

// Scene buttons: each names the scene it opens.
class PindahScene : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PindahScene>& type);
  void pindahScene(const std::string& NamaScene);
};

}  // namespace Velbrin
