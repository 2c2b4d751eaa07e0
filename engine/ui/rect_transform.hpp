#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

// The rectangle of a UI object inside its parent's rectangle, in canvas units with y up.
// The anchors are fractions of the parent rect (0,0 bottom left, 1,1 top right); the object's
// local position is the anchored position (pivot relative to the anchors' reference point) and
// its local rotation and scale turn and scale the rect about the pivot. An object under a canvas
// without a RectTransform fills its parent's rect.
class RectTransform : public Behaviour {
 public:
  static void describe(TypeBuilder<RectTransform>& type);
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rect itself
  // Added to the span between the anchors: with both anchors at one point it is the width and
  // height.
  Vec2 sizeDelta{100, 100};

  // Width and height: as last laid out, and set against the parent size of the last layout
  // (before any layout a stretched rect counts its parent as empty).
  Vec2 size() const;
  void setSize(Vec2 size);
  void setWidth(float w) { setSize({w, size().y}); }
  void setHeight(float h) { setSize({size().x, h}); }

  // Places `child` (which may have no RectTransform) inside the parent's placement.
  static UiPlacement place(const UiPlacement& parent, const Object& child);

 private:
  Vec2 lastParentSize_{0, 0};
};

}  // namespace engine
