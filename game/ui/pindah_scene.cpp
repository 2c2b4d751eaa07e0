#include "game/ui/pindah_scene.hpp"

namespace Velbrin {

void PindahScene::pindahScene(const std::string& NamaScene) { engine::scenes().loadScene(NamaScene); }

}  // namespace Velbrin
