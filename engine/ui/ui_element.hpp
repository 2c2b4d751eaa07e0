#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

// Where an element sits in one layout: its rect in its own local space (canvas units, y up) and
// the transform from that space to output pixels (origin top left, y down).
struct UiPlacement {
  Affine2 toScreen;
  Vec2 min, max;  // the rect, local units

  Vec2 size() const { return max - min; }
  // The output-pixel box of part of the local rect, before rotation about its centre.
  UiRect box(Vec2 lo, Vec2 hi) const;
  UiRect box() const { return box(min, max); }
  float rotation() const;       // degrees, counter-clockwise as seen
  float pixelsPerUnit() const;  // vertical scale: canvas units to pixels, for font sizes
  Vec2 toLocal(Vec2 screen) const { return toScreen.inverse().apply(screen); }
  bool contains(Vec2 screen) const;
};

// Draw commands for part of a placed rect (local units): a sprite or plain rectangle, and a text
// of fontSize canvas units.
UiDrawCommand uiImageCommand(const UiPlacement& at, Vec2 lo, Vec2 hi, const std::string& sprite, Color color);
UiDrawCommand uiTextCommand(const UiPlacement& at, Vec2 lo, Vec2 hi, const std::string& text, float fontSize,
                            Color color, TextAlign align, TextVAlign valign);

// Base of everything a canvas draws or routes the pointer to. The layout calls beforeLayout
// and draw in hierarchy order (parents first); the event system sends the pointer to the
// topmost element under it that blocks it, and then to the nearest handler at or above it.
class UiElement : public Behaviour {
 public:
  virtual void beforeLayout() {}  // before its own children are placed
  virtual void draw(const UiPlacement&, UiDrawList&) {}

  // A pointer over an element that blocks it stops there (and counts as taken by the UI).
  virtual bool blocksPointer() const { return false; }
  virtual bool hitTest(const UiPlacement& at, Vec2 screen) const { return at.contains(screen); }
  // Handlers get the pointer that went down on them or on a blocker below them in the tree.
  virtual bool handlesPointer() const { return false; }
  virtual void pointerDown(const UiPlacement&, Vec2 /*screen*/) {}
  virtual void pointerDrag(const UiPlacement&, Vec2 /*screen*/) {}
  // `over`: the pointer was released over the element (a click).
  virtual void pointerUp(const UiPlacement&, Vec2 /*screen*/, bool /*over*/) {}

  // A pop-up (an open drop-down list) draws above every canvas and takes the next pointer down
  // wherever it lands: inside it the element handles it, outside it the pop-up closes.
  virtual bool popupOpen() const { return false; }
  virtual bool popupContains(const UiPlacement&, Vec2 /*screen*/) const { return false; }
  virtual void closePopup() {}
  virtual void drawPopup(const UiPlacement&, UiDrawList&) {}
};

}  // namespace engine
