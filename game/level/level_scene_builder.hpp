#pragma once
#include <string>

#include "engine/content/level_layout.hpp"
#include "engine/core/engine.hpp"

namespace Velbrin {

// Builds a level scene from its layout file (content/levels/<scene>.level): the level's common
// objects from the template "LevelBase" (camera, hero, play display, panels, sound), then the
// ground as few colliders with tile sprites, then a copy of a template for every other glyph.
// Header keys: map (1-4), last_level (true/false), music (a clip name), title, origin ("x y",
// the world position of the grid's bottom-left corner), bounds ("x y width height", or the grid).
class LevelSceneBuilder {
 public:
  // Adds the level source to the content library.
  static void install();
  // Builds the scene from a parsed layout; false (and log lines) when the level base is missing.
  static bool build(engine::Engine& engine, const engine::LevelLayout& layout);
};

}  // namespace Velbrin
