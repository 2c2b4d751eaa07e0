#pragma once
#include <string>

#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

// Fires onClick when the pointer that went down on it is released over it, only while it is
// interactable. A non-interactable button still takes the pointer, and shows disabledColor.
class Button : public UiSelectable {
 public:
  static void describe(TypeBuilder<Button>& type);
  UiEvent<> onClick;
  // An input button ("Pause", say) that presses this button when it goes down while the button
  // can be reached; empty for none.
  std::string shortcut;
  // Takes part in the keyboard and gamepad walk of the menus (the play screen's own buttons do not).
  bool navigable = true;

  // A press as the player makes it: does nothing unless interactable.
  void press();

  void pointerUp(const UiPlacement& at, Vec2 screen, bool over) override;
};

}  // namespace engine
