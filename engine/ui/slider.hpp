#pragma once
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

// A value between minValue and maxValue, dragged left to right across the slider's rect. Each
// layout stretches fillRect from the left edge to the value and puts handleRect at it (both by
// their anchors, so they size with the slider).
class Slider : public UiSelectable {
 public:
  static void describe(TypeBuilder<Slider>& type);
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;  // values are rounded to whole numbers
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  // Always within the current range (rounded when wholeNumbers).
  float value() const { return constrain(value_); }
  // Clamps and rounds; the listeners run when the value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = constrain(v); }
  float normalizedValue() const;  // 0..1 over the range

  void beforeLayout() override;
  void pointerDown(const UiPlacement& at, Vec2 screen) override;
  void pointerDrag(const UiPlacement& at, Vec2 screen) override;

 private:
  friend void registerUiTypes();
  float constrain(float v) const;
  void setFromPointer(const UiPlacement& at, Vec2 screen);

  float value_ = 0;
};

}  // namespace engine
