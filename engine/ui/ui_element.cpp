/*
 * Converts between an element's local rect and output pixels, and builds the basic image and text
 * commands from the result. A turned rect is described by an unrotated box plus an angle about its
 * centre, so both commands take box and rotation from the same placement.
 */
#include "engine/ui/ui_element.hpp"

namespace engine {

// Only the centre goes through the whole transform; the sides are scaled by the lengths of the
// transformed axes, which drops the rotation. A 100 by 40 rect at scale 2 gives a 200 by 80 box,
// even when turned by 90 degrees.
UiRect UiPlacement::box(Vec2 lo, Vec2 hi) const {
  Vec2 c = toScreen.apply((lo + hi) * 0.5f);
  float sx = Vec2(toScreen.a, toScreen.b).length();
  float sy = Vec2(toScreen.c, toScreen.d).length();
  float w = (hi.x - lo.x) * sx, h = (hi.y - lo.y) * sy;
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

float UiPlacement::rotation() const {
  // Screen y points down, so a counter-clockwise turn shows as a negative b.
  return std::atan2(-toScreen.b, toScreen.a) * kRadToDeg;
}

float UiPlacement::pixelsPerUnit() const { return Vec2(toScreen.c, toScreen.d).length(); }

bool UiPlacement::contains(Vec2 screen) const {
  Vec2 p = toLocal(screen);
  // The upper bounds are exclusive, so two rects sharing an edge never both claim a point on it.
  return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
}

UiDrawCommand uiImageCommand(const UiPlacement& at, Vec2 lo, Vec2 hi, const std::string& sprite,
                             Color color) {
  UiDrawCommand c;
  c.kind = UiDrawCommand::Kind::Image;
  c.rect = at.box(lo, hi);
  c.rotation = at.rotation();
  c.color = color;
  c.sprite = sprite;
  return c;
}

UiDrawCommand uiTextCommand(const UiPlacement& at, Vec2 lo, Vec2 hi, const std::string& text, float fontSize,
                            Color color, TextAlign align, TextVAlign valign) {
  UiDrawCommand c;
  c.kind = UiDrawCommand::Kind::Text;
  c.rect = at.box(lo, hi);
  c.rotation = at.rotation();
  c.color = color;
  c.text = text;
  c.fontSize = fontSize * at.pixelsPerUnit();
  c.align = align;
  c.valign = valign;
  return c;
}

}  // namespace engine
