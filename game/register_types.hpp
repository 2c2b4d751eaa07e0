#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// Registers every behaviour type of the game with the engine's type registry.
void registerGameTypes();
// Hooks the game into a running engine: the persistent managers come up before any scene when
// a run starts past the first scene, and the run report gets the game's fields.
void installGame(engine::Engine& engine);

}  // namespace Velbrin
