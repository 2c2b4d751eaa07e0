/*
 * Registers the data members of LevelWorld by name, so a world's template can set them.
 */
#include "game/level/level_world.hpp"

#include "engine/core/type_registry.hpp"

namespace Velbrin {

void LevelWorld::describe(engine::TypeBuilder<LevelWorld>& type) {
  ENGINE_FIELDS(type, variant, music, title, title_id, props, propSpacing, sky, skyBottom);
}

}  // namespace Velbrin
