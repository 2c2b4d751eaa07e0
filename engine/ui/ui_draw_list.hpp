#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Object;

// The part of the output a command may touch; `on` false means the whole output.
struct UiClip {
  bool on = false;
  UiRect rect;
  bool operator==(const UiClip& o) const {
    return on == o.on &&
           (!on || (rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h));
  }
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// What the UI asks the renderer to draw this frame, back to front. The UI module fills it from
// the canvases; the renderer only draws it.
struct UiDrawCommand {
  enum class Kind { Image, Text, ObjectView };
  Kind kind = Kind::Image;
  UiRect rect;
  Color color = Color::white();
  float rotation = 0;  // degrees, about the rect's centre, counter-clockwise as seen
  // Image: a sprite frame name, or empty for a plain rectangle of `color`.
  std::string sprite;
  // Image: the part of the frame drawn into rect, in 0..1 of the frame (x right, y down); less
  // than the whole frame for partly filled bars.
  UiRect uv{0, 0, 1, 1};
  // Text: the string, pixel size, alignment inside rect, and the outline / dilation of the
  // distance-field look (0 = none).
  std::string text;
  float fontSize = 24;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;
  float outlineWidth = 0;  // 0..1 of the glyph size
  Color outlineColor = Color::black();
  float faceDilate = 0;       // -1..1: thinner or fatter faces
  float outlineSoftness = 0;  // 0..1: blur of the outline edge
  // Text: shrink the size (down to minFontSize pixels) until the text, wrapped at spaces, fits rect.
  bool bestFit = false;
  float minFontSize = 10;
  // ObjectView: the object whose subtree is drawn into rect (valid while this frame is drawn), and
  // the world point at the rect's centre and the world height the rect shows.
  const Object* subject = nullptr;
  Vec2 subjectCentre;
  float subjectHeight = 1;
  UiClip clip;  // set by the layout from the RectMasks above the element
};

struct UiDrawList {
  std::vector<UiDrawCommand> commands;
  void clear() { commands.clear(); }
};

}  // namespace engine
