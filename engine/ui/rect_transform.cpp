/*
 * Turns anchors, pivot and size into a placed rectangle, from parent to child. place() records the
 * parent's size in the child, and size() and setSize() work from that record, so they follow a
 * resized parent only after the next layout.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

Vec2 RectTransform::size() const {
  return {lastParentSize_.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          lastParentSize_.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectTransform::setSize(Vec2 s) {
  // Inverts size(): with anchors 0 and 1 in a 300-wide parent, a width of 260 stores -40.
  sizeDelta = {s.x - lastParentSize_.x * (anchorMax.x - anchorMin.x),
               s.y - lastParentSize_.y * (anchorMax.y - anchorMin.y)};
}

UiPlacement RectTransform::place(const UiPlacement& parent, const Object& child) {
  Vec2 aMin{0, 0}, aMax{1, 1}, pivot{0.5f, 0.5f}, delta{0, 0};
  RectTransform* rt = child.getComponent<RectTransform>();
  Vec2 parentSize = parent.size();
  if (rt) {
    rt->lastParentSize_ = parentSize;
    aMin = rt->anchorMin;
    aMax = rt->anchorMax;
    pivot = rt->pivot;
    delta = rt->sizeDelta;
  }
  Vec2 lo{parent.min.x + parentSize.x * aMin.x, parent.min.y + parentSize.y * aMin.y};
  Vec2 hi{parent.min.x + parentSize.x * aMax.x, parent.min.y + parentSize.y * aMax.y};
  Vec2 span = hi - lo;
  Vec2 size = span + delta;
  Vec2 pivotAt = Vec2{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y} + child.localPosition();

  UiPlacement out;
  out.toScreen = parent.toScreen * Affine2::trs(pivotAt, child.localRotation(), child.localScale());
  // The rect is measured from the pivot, the origin of toScreen, so rotation and scale act about
  // it: width 100 with pivot 0.25 spans -25 to 75.
  out.min = {-size.x * pivot.x, -size.y * pivot.y};
  out.max = {size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
  return out;
}

void RectTransform::describe(TypeBuilder<RectTransform>& type) {
  ENGINE_FIELDS(type, anchorMin, anchorMax, pivot, sizeDelta);
}

}  // namespace engine
