#pragma once
#include <string>

#include "engine/content/level_layout.hpp"
#include "engine/core/engine.hpp"

namespace Velbrin {

class LevelWorld;

// The world of a layout: its "world" header (valley, woods, caves, fortress), else the one of its
// "map" (1 to 4). Returns the template name ("WorldValley"), or empty (logged) for an unknown world.
std::string worldTemplateFor(const engine::LevelLayout& layout);

// Copies the world's template into a level whose base is `base`: the backdrop under the main
// camera, the fog told about the base's panels, the world's tune and sky set. Null (logged) when
// the template is missing.
LevelWorld* dressLevel(engine::Engine& engine, engine::Object& base, const engine::LevelLayout& layout);

// Sets the world's props on free floor tiles of the layout (no template on the tile above), under
// `parent`; `origin` is the world position of the grid's bottom-left corner.
void placeProps(engine::Engine& engine, engine::Object& parent, const engine::LevelLayout& layout,
                engine::Vec2 origin, const LevelWorld& world);

// Paints the world's sprite variant over every sprite renderer's look under `root`.
void paintWorld(engine::Object& root, const LevelWorld& world);

}  // namespace Velbrin
