/*
 * Exposes a scene load as an operation whose argument is the name of the scene.
 */
#include "game/ui/pindah_scene.hpp"

#include "engine/core/type_registry.hpp"

namespace Velbrin {

void PindahScene::pindahScene(const std::string& NamaScene) { scenes().loadScene(NamaScene); }

void PindahScene::describe(engine::TypeBuilder<PindahScene>& type) {
  ENGINE_OPS(type, pindahScene);
}

}  // namespace Velbrin
