/*
 * Brings the touch controls in line with a finished layout. Each apply collects the usable
 * controls among the nodes, sets their rects, then compares them with what the previous apply
 * remembered to find the controls that have gone. Buttons are set again on every pass, the stick
 * only on a change.
 */
#include "engine/ui/touch_layout_sync.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void TouchLayoutSync::apply(const std::vector<UiNode>& nodes, Input* input) {
  if (!input) return;
  TouchControls& touch = input->touch();
  std::set<std::string> buttons;
  std::optional<UiRect> stick;
  for (const UiNode& n : nodes)
    forEachUiElement(*n.object, [&](UiElement& e) {
      auto* c = dynamic_cast<OnScreenControl*>(&e);
      if (!c || !c->isUsable()) return;
      UiRect r = n.placement.box();
      if (c->joystick) {
        // With several joysticks in the layout, the last one visited wins.
        stick = r;
      } else if (!c->button.empty()) {
        touch.setButton(c->button, r);
        buttons.insert(c->button);
      }
    });
  // Only names this object set earlier are removed, so touch buttons set up elsewhere stay.
  for (const std::string& b : buttons_)
    if (!buttons.count(b)) touch.removeButton(b);
  buttons_ = std::move(buttons);
  // Setting the stick lets go of it, so only a moved or resized stick is set again.
  auto same = [](const UiRect& a, const UiRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
  if (stick && (!stick_ || !same(*stick, *stick_))) {
    TouchControls::Joystick j;
    j.area = *stick;
    j.radius = std::min(stick->w, stick->h) * 0.5f;
    touch.setJoystick(j);
  } else if (!stick && stick_) {
    touch.removeJoystick();
  }
  stick_ = stick;
}

}  // namespace engine
