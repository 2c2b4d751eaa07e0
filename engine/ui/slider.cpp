/*
 * Maps the pointer's horizontal position to a value, and the value back to anchors. Press and drag
 * both pass through setFromPointer() to setValue(), and beforeLayout() moves the fill and handle
 * afterwards.
 */
#include "engine/ui/slider.hpp"

#include "engine/core/type_registry.hpp"

#include <cmath>

namespace engine {

float Slider::constrain(float v) const {
  // minValue may be the larger one, which makes the slider run backwards.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  // Rounding can leave the range, so it is clamped again to whole numbers inside it: in 0.4 to
  // 2.6, 2.6 rounds to 3 and becomes 2.
  return wholeNumbers ? std::clamp(std::round(v), std::ceil(lo), std::floor(hi)) : v;
}

void Slider::setValue(float v) {
  float before = value();
  value_ = constrain(v);
  if (value_ != before) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::beforeLayout() {
  UiSelectable::beforeLayout();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = n;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::pointerDown(const UiPlacement& at, Vec2 screen) {
  UiSelectable::pointerDown(at, screen);
  setFromPointer(at, screen);
}

void Slider::pointerDrag(const UiPlacement& at, Vec2 screen) { setFromPointer(at, screen); }

void Slider::setFromPointer(const UiPlacement& at, Vec2 screen) {
  if (!isInteractable() || at.size().x <= 0) return;
  float t = clamp01((at.toLocal(screen).x - at.min.x) / at.size().x);
  setValue(lerp(minValue, maxValue, t));
}

void Slider::describe(TypeBuilder<Slider>& type) {
  type.describeBase<UiSelectable>();
  ENGINE_FIELDS(type, minValue, maxValue, wholeNumbers);
  type.field("value", &Slider::value_);
  ENGINE_FIELDS(type, fillRect, handleRect, onValueChanged);
}
}  // namespace engine
