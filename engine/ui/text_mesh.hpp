#pragma once
#include <string>

#include "engine/ui/ui_element.hpp"

namespace engine {

// Signed-distance-field text. Under a canvas it is laid out and drawn by the UI like any element
// (fontSize in canvas units, inside its rect). Outside a canvas the renderer draws it among the
// sprites at its object's transform, sorted by sortingLayer / sortingOrder like a sprite; there
// fontSize 10 is one world unit per line, times the object's scale.
class TextMesh : public UiElement {
 public:
  static void describe(TypeBuilder<TextMesh>& type);
  std::string text;
  float fontSize = 36;
  Color color = Color::white();
  std::string sortingLayer = "Default";  // world text only
  int sortingOrder = 0;                  // world text only: the drawing order within its layer
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;
  // Too long for its rect: wrap at spaces and shrink (not below minFontSize) until it fits.
  bool bestFit = false;
  float minFontSize = 12;  // canvas units
  // The font material: outline thickness and colour, thinner or fatter faces, a soft edge.
  float outlineWidth = 0;  // 0..1 of the glyph size
  Color outlineColor = Color::black();
  float faceDilate = 0;       // -1..1
  float outlineSoftness = 0;  // 0..1

  // True when a canvas above it draws it; the renderer draws only the others.
  bool isOnCanvas() const;

  void draw(const UiPlacement& at, UiDrawList& out) override;
};

}  // namespace engine
