#pragma once
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_selectable.hpp"

namespace engine {

// Fires onClick when the pointer that went down on it is released over it, only while it is
// interactable. A non-interactable button still takes the pointer, and shows disabledColor.
class Button : public UiSelectable {
 public:
  UiEvent<> onClick;

  // A press as the player makes it: does nothing unless interactable.
  void press();

  void pointerUp(const UiPlacement& at, Vec2 screen, bool over) override;
};

}  // namespace engine
