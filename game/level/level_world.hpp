#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"

namespace Velbrin {

// The look and sound of one map's levels, on the root of its template (content/prefabs/World*.json).
// The template's "Backdrop" child (parallax layers, scenery particles) rides with the main
// camera; its other children (fog, background flyers) stay in the level's space.
class LevelWorld : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LevelWorld>& type);
  std::string variant;   // sprite variant of the ground tiles, platforms, monsters and flyers
  std::string music;     // the world's tune, unless the layout names one
  std::string title;     // the world's name, shown on the level's banner under its title
  std::string title_id;  // the same in Indonesian
  // Frames of small things on the floor (bushes, crystals), set on about one free floor tile in
  // `propSpacing`, chosen by the tile's place so a level always looks the same.
  std::vector<std::string> props;
  int propSpacing = 6;
  // The sky behind the backdrop, top to bottom (the main camera's background bands).
  engine::Color sky = engine::Color::white();
  engine::Color skyBottom = engine::Color::white();
};

}  // namespace Velbrin
