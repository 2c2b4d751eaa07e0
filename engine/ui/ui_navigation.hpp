#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

class Input;
class UiSystem;

// The keyboard and gamepad in menus and panels. "NavUp" / "NavDown" / "NavLeft" / "NavRight"
// move the focus to the nearest control that way (button, slider, drop-down), "Submit" presses
// the focused button, and a button whose `shortcut` names an input button is pressed when that
// one goes down. On a focused slider left / right move the value a tenth of its range (one for
// whole numbers); on a drop-down they pick the option before / after, and "Submit" opens its list,
// where up / down pick and "Submit" closes it; "Cancel" closes any open list. "NavNext" (Tab)
// moves to the next control in reading order, round to the first. Only controls the player can
// reach take part: shown, interactable, not an on-screen game control, and the pointer at their
// centre would land on them (no panel drawn over them); the walk also skips buttons that are not
// navigable (shortcuts still press those). The walk stays on the focused control's panel
// (the nearest backing above it that stops the pointer, a control holding controls not counting).
// With nothing focused, the first key focuses the largest button (the main action) of the panel
// drawn last, nearest the centre on a tie. Add it after the Input, so it reads the frame's keys.
class UiNavigation {
 public:
  explicit UiNavigation(UiSystem& ui) : ui_(ui) {}

  void beginFrame();  // in the UI's turn at the start of the frame
  UiSelectable* focused() const { return focused_.get(); }
  // Puts the focus on a control (null: none), as the walk would.
  void focus(UiSelectable* control) { focused_ = Ref<UiSelectable>(control); }
  // The controls the walk can reach now, in drawing order (for a screen's own checks and tests).
  std::vector<UiSelectable*> walkable();
  // The frame around the focused control, while the keys drive (Input::lastDevice).
  void drawMark(int outputHeight, UiDrawList& out) const;

 private:
  struct Candidate {
    UiSelectable* control;
    UiRect box;
    const Object* panel;  // the nearest backing above it that stops the pointer, or null
    int panelOrder;       // that backing's place in the drawing order (-1: none)
  };
  std::vector<Candidate> reachable() const;
  bool closeOpenList();  // true when a drop-down's list was open
  bool canReach(const UiSelectable& c, const UiRect& box) const;
  // Left / right (and up / down in an open list) that change the focused control's value
  // instead of moving the focus; true when the control took them.
  static bool adjust(UiSelectable& control, const Input& in, bool submit);
  static const Candidate* pickDefault(const std::vector<Candidate>& all, Vec2 screenCentre);
  static const Candidate* pickToward(const std::vector<Candidate>& all, const UiRect& from, Vec2 dir);
  static const Candidate* pickNext(const std::vector<Candidate>& all, const Candidate& from);

  UiSystem& ui_;
  Ref<UiSelectable> focused_;
};

}  // namespace engine
