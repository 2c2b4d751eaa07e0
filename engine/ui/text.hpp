#pragma once
#include <string>

#include "engine/ui/ui_element.hpp"

namespace engine {

// A plain label inside its rect.
class Text : public UiElement {
 public:
  static void describe(TypeBuilder<Text>& type);
  std::string text;
  float fontSize = 24;  // canvas units
  Color color = Color::white();
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;
  // Too long for its rect: wrap at spaces and shrink (not below minFontSize) until it fits.
  bool bestFit = false;
  float minFontSize = 12;  // canvas units
  // A ring round the glyphs (0..1 of the glyph size), so a label reads over any backdrop.
  float outlineWidth = 0;
  Color outlineColor = Color::black();
  float outlineSoftness = 0;  // 0..1: a faint wider ring outside the outline

  void draw(const UiPlacement& at, UiDrawList& out) override;
};

}  // namespace engine
