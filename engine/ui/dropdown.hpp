#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

// A choice among text options. A click opens the list of options below the drop-down, drawn
// above every canvas; a click on an option selects it and closes the list, a click anywhere else
// only closes it. captionText shows the selected option.
class Dropdown : public UiSelectable {
 public:
  static void describe(TypeBuilder<Dropdown>& type);
  std::vector<std::string> options;
  Ref<Text> captionText;
  UiEvent<int> onValueChanged;
  // The open list: one row per option, itemHeight canvas units tall (0: the drop-down's height).
  float itemHeight = 0;
  float itemFontSize = 0;  // 0: half the row height
  Color listColor{0.12f, 0.12f, 0.16f, 1};  // opaque: the controls under the list must not show
  Color selectedColor{0.3f, 0.45f, 0.75f, 1};
  Color itemTextColor = Color::white();

  // The selected index, within the options (0 when there are none).
  int value() const;
  // Clamps to the options; the listeners attached at this moment run when the value changes.
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void clearOptions() { options.clear(); }
  void addOptions(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }

  bool isExpanded() const { return expanded_; }
  void show() { expanded_ = isInteractable(); }
  void hide() { expanded_ = false; }

  void beforeLayout() override;
  void pointerDown(const UiPlacement& at, Vec2 screen) override;
  void pointerUp(const UiPlacement& at, Vec2 screen, bool over) override;
  void onDisable() override;

  bool popupOpen() const override { return expanded_; }
  bool popupContains(const UiPlacement& at, Vec2 screen) const override { return itemAt(at, screen) >= 0; }
  void closePopup() override { hide(); }
  void drawPopup(const UiPlacement& at, UiDrawList& out) override;

 private:
  friend void registerUiTypes();
  int clamp(int v) const;
  float rowHeight(const UiPlacement& at) const;
  int itemAt(const UiPlacement& at, Vec2 screen) const;  // -1 outside the open list

  int value_ = 0;
  bool expanded_ = false;
  int pressedItem_ = -1;
};

}  // namespace engine
