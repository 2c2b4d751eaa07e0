/*
 * Keeps a selected index and an open or closed list, and turns presses and releases into changes
 * of both. A release on the closed control opens the list; any release while it is open closes it,
 * selecting a row only if the press began on that same row. itemAt and drawPopup use the same row
 * layout below the control, so the two must change together.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/core/type_registry.hpp"

#include <algorithm>

namespace engine {

int Dropdown::clamp(int v) const {
  return options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

// Clamped on every read because options can shrink after value_ was stored: a stored 4 with three
// options left reads as 2.
int Dropdown::value() const { return clamp(value_); }

void Dropdown::setValue(int v) {
  // Compares with the clamped value, so setting the index already reported does not notify.
  int before = value();
  value_ = clamp(v);
  if (value_ != before) onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int v) { value_ = clamp(v); }

void Dropdown::beforeLayout() {
  UiSelectable::beforeLayout();
  // The caption is refreshed at each layout, so the setters and edits to options need not touch
  // it.
  if (Text* caption = captionText.get())
    caption->text = options.empty() ? std::string() : options[static_cast<size_t>(value())];
}

float Dropdown::rowHeight(const UiPlacement& at) const { return itemHeight > 0 ? itemHeight : at.size().y; }

int Dropdown::itemAt(const UiPlacement& at, Vec2 screen) const {
  if (!expanded_) return -1;
  Vec2 p = at.toLocal(screen);
  float row = rowHeight(at);
  if (row <= 0 || p.x < at.min.x || p.x >= at.max.x || p.y >= at.min.y) return -1;
  // Rows count downwards from the bottom edge: with that edge at 100 and rows of 40, y = 30 gives
  // 70 / 40, so row 1.
  int i = static_cast<int>((at.min.y - p.y) / row);
  return i < static_cast<int>(options.size()) ? i : -1;
}

void Dropdown::pointerDown(const UiPlacement& at, Vec2 screen) {
  UiSelectable::pointerDown(at, screen);
  pressedItem_ = itemAt(at, screen);
}

void Dropdown::pointerUp(const UiPlacement& at, Vec2 screen, bool over) {
  // Read before the base class handles the release, which may end the hold.
  bool wasPressed = heldByPointer();
  UiSelectable::pointerUp(at, screen, over);
  if (expanded_) {
    int item = over ? itemAt(at, screen) : -1;
    if (item >= 0 && item == pressedItem_ && isInteractable()) setValue(item);
    hide();
  } else if (wasPressed && over) {
    show();
  }
  pressedItem_ = -1;
}

void Dropdown::onDisable() {
  UiSelectable::onDisable();
  // Otherwise the list would still be open when the control is enabled again.
  hide();
}

void Dropdown::drawPopup(const UiPlacement& at, UiDrawList& out) {
  float row = rowHeight(at);
  float fontSize = itemFontSize > 0 ? itemFontSize : row * 0.5f;
  float pad = row * 0.25f;
  int selected = value();
  for (size_t i = 0; i < options.size(); ++i) {
    Vec2 hi{at.max.x, at.min.y - row * static_cast<float>(i)};
    Vec2 lo{at.min.x, hi.y - row};
    out.commands.push_back(
        uiImageCommand(at, lo, hi, "", static_cast<int>(i) == selected ? selectedColor : listColor));
    out.commands.push_back(uiTextCommand(at, {lo.x + pad, lo.y}, {hi.x - pad, hi.y}, options[i], fontSize,
                                         itemTextColor, TextAlign::Left, TextVAlign::Middle));
  }
}

void Dropdown::describe(TypeBuilder<Dropdown>& type) {
  type.describeBase<UiSelectable>();
  ENGINE_FIELDS(type, options);
  // Bound to the stored member, so a value set this way skips setValue's clamp and notification;
  // value() still clamps it when read.
  type.field("value", &Dropdown::value_);
  ENGINE_FIELDS(type, captionText, onValueChanged, itemHeight, itemFontSize, listColor, selectedColor,
                itemTextColor);
}
}  // namespace engine
