#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// Draws one sprite frame at its object's transform. The frame is named (a sprite sheet frame such
// as "hero_run_2"); the renderer resolves names to atlas regions. Animators change `sprite`.
class SpriteRenderer : public Behaviour {
 public:
  std::string sprite;  // frame name; empty draws nothing
  // A look of the same frames (a monster kind, a world's colours): "<sprite>@<variant>" is drawn
  // where the atlas holds it, the plain frame elsewhere; "a@b" is look b over look a.
  std::string variant;
  Color color = Color::white();  // multiplied with the pixels, alpha included
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayer = "Default";  // layers in content/config/sorting_layers.json, back to front
  int sortingOrder = 0;                  // higher draws later within a sorting layer
  // Scroll of the picture inside its rectangle, in sprite widths / heights (wraps around); used
  // by scrolling backgrounds and water.
  Vec2 textureOffset;

  static void describe(TypeBuilder<SpriteRenderer>& type) {
    ENGINE_FIELDS(type, sprite, variant, color, flipX, flipY, sortingLayer, sortingOrder);
  }
};

}  // namespace engine
