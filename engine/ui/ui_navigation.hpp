#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

class UiSystem;

// The keyboard and gamepad in menus and panels. "NavUp" / "NavDown" / "NavLeft" / "NavRight"
// move the focus to the nearest button that way, "Submit" presses the focused button, and a
// button whose `shortcut` names an input button is pressed when that one goes down. Only buttons
// the player can reach take part: shown, interactable, not an on-screen game control, and the
// pointer at their centre would land on them (no panel drawn over them); the walk also skips
// buttons that are not navigable (shortcuts still press those). With nothing
// focused, the first key focuses the largest button (the main action), nearest the centre on a tie.
// Add it after the Input, so it reads the frame's keys.
class UiNavigation : public Subsystem {
 public:
  explicit UiNavigation(UiSystem& ui) : ui_(ui) {}

  void beginFrame() override;
  Button* focused() const { return focused_.get(); }
  // The frame around the focused button, while the keys drive (Input::lastDevice).
  void drawMark(int outputHeight, UiDrawList& out) const;

 private:
  struct Candidate {
    Button* button;
    UiRect box;
  };
  std::vector<Candidate> reachable() const;
  bool canReach(const Button& b, const UiRect& box) const;
  static const Candidate* pickDefault(const std::vector<Candidate>& all, Vec2 screenCentre);
  static const Candidate* pickToward(const std::vector<Candidate>& all, const UiRect& from, Vec2 dir);

  UiSystem& ui_;
  Ref<Button> focused_;
};

}  // namespace engine
