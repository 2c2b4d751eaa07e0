#include "engine/ui/ui_navigation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

Vec2 centreOf(const UiRect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool handlesPointer(const Object& o) {
  bool found = false;
  forEachUiElement(o, [&](UiElement& e) { found = found || e.handlesPointer(); });
  return found;
}

bool isGameControl(const Object& o) {
  bool found = false;
  forEachUiElement(o, [&](UiElement& e) { found = found || dynamic_cast<OnScreenControl*>(&e); });
  return found;
}

// The nearest object above `o` whose elements stop the pointer (a panel's backing), or null. A
// control holding controls (a shop card that is a button, with its buy button on it) is no panel:
// its buttons are walked with the rest of the screen.
const Object* panelOf(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent()) {
    bool blocks = false, control = false;
    forEachUiElement(*p, [&](UiElement& e) {
      control = control || dynamic_cast<UiSelectable*>(&e);
      blocks = blocks || e.blocksPointer();
    });
    if (blocks && !control) return p;
  }
  return nullptr;
}

// Whether any button of the frame went down in it.
bool anyButtonWentDown(const Input& in) {
  for (const std::string& name : in.frame().held)
    if (in.buttonDown(name)) return true;
  return false;
}

}  // namespace

// Only the centre point is tested: a control with a covered corner is reachable, one with a
// covered centre is not. Climbing from the hit object lets a blocking child inside a button lead
// to that button.
bool UiNavigation::canReach(const UiSelectable& control, const UiRect& box) const {
  const Vec2 c = centreOf(box);
  if (c.x < 0 || c.y < 0 || c.x >= ui_.outputWidth() || c.y >= ui_.outputHeight()) return false;
  // The pointer's route: the topmost thing under the centre, then up to the nearest handler.
  for (const Object* o = ui_.events().targetAt(c); o; o = o->parent())
    if (handlesPointer(*o)) return o == &control.object();
  return false;
}

std::vector<UiNavigation::Candidate> UiNavigation::reachable() const {
  std::vector<Candidate> out;
  for (const UiNode& n : ui_.nodes()) {
    UiSelectable* control = n.object->getComponent<UiSelectable>();
    if (!control || !control->isInteractable() || isGameControl(*n.object)) continue;
    const UiRect box = n.placement.box();
    if (!canReach(*control, box)) continue;
    const Object* panel = panelOf(*n.object);
    const UiNode* panelNode = panel ? ui_.nodeOf(panel) : nullptr;
    // nodeOf() points into the vector returned by nodes(), so the subtraction gives the panel's
    // index in drawing order.
    out.push_back({control, box, panel, panelNode ? static_cast<int>(panelNode - ui_.nodes().data()) : -1});
  }
  return out;
}

// First finds the highest panelOrder that has a button, then compares only that panel's buttons.
// Sliders and drop-downs are not considered, and without a button the result is null.
const UiNavigation::Candidate* UiNavigation::pickDefault(const std::vector<Candidate>& all, Vec2 screenCentre) {
  int top = -1;
  for (const Candidate& c : all)
    if (dynamic_cast<Button*>(c.control)) top = std::max(top, c.panelOrder);
  const Candidate* best = nullptr;
  float bestArea = -1, bestDistance = 0;
  for (const Candidate& c : all) {
    if (!dynamic_cast<Button*>(c.control) || c.panelOrder != top) continue;
    // Rounding lets tiny layout fractions tie: 10000.2 and 9999.9 both become 10000, and the
    // distance to the centre then decides.
    const float area = std::round(c.box.w * c.box.h);
    const float distance = (centreOf(c.box) - screenCentre).length();
    if (area > bestArea || (area == bestArea && distance < bestDistance)) {
      best = &c;
      bestArea = area;
      bestDistance = distance;
    }
  }
  return best;
}

// Expects `dir` to be a unit vector and returns null when nothing lies ahead, which leaves the
// focus where it is.
const UiNavigation::Candidate* UiNavigation::pickToward(const std::vector<Candidate>& all, const UiRect& from,
                                                        Vec2 dir) {
  const Vec2 origin = centreOf(from);
  const Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : all) {
    const Vec2 d = centreOf(c.box) - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    // This also drops the focused control itself, whose offset is zero.
    if (along < 1) continue;  // not ahead that way
    // Moving right, an offset of (100, 60) scores 100 + 2 * 60 = 220, while (200, 0) scores 200
    // and wins.
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    // Straight ahead beats a nearer button off to the side.
    const float score = along + 2 * across;
    if (score < bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  return best;
}

const UiNavigation::Candidate* UiNavigation::pickNext(const std::vector<Candidate>& all, const Candidate& from) {
  // Reading order: rows top to bottom (centres within half the control's height share a row),
  // left to right in a row; after the last, the first again.
  auto before = [](const Candidate& a, const Candidate& b) {
    const Vec2 ca = centreOf(a.box), cb = centreOf(b.box);
    if (std::fabs(ca.y - cb.y) > std::min(a.box.h, b.box.h) * 0.5f) return ca.y < cb.y;
    return ca.x < cb.x;
  };
  const Candidate* next = nullptr;
  const Candidate* first = nullptr;
  for (const Candidate& c : all) {
    if (!first || before(c, *first)) first = &c;
    if (before(from, c) && (!next || before(c, *next))) next = &c;
  }
  return next ? next : first ? first : &from;
}

// True tells beginFrame() to keep the focus and skip movement for this frame.
bool UiNavigation::adjust(UiSelectable& control, const Input& in, bool submit) {
  const int step = in.buttonDown("NavRight") ? 1 : in.buttonDown("NavLeft") ? -1 : 0;
  if (auto* slider = dynamic_cast<Slider*>(&control)) {
    if (step == 0) return false;
    const float range = slider->maxValue - slider->minValue;
    // A range of 0 to 5 moves by 0.5 a press, or by 1 with whole numbers.
    slider->setValue(slider->value() + step * (slider->wholeNumbers ? 1.0f : range / 10));
    return true;
  }
  auto* dropdown = dynamic_cast<Dropdown*>(&control);
  if (!dropdown) return false;
  // Must come before the submit test below, so that "Submit" closes an open list instead of
  // showing it again.
  if (dropdown->isExpanded()) {
    const int pick = in.buttonDown("NavDown") ? 1 : in.buttonDown("NavUp") ? -1 : 0;
    if (pick != 0) dropdown->setValue(dropdown->value() + pick);
    if (submit) dropdown->hide();
    return true;  // an open list keeps the focus
  }
  if (submit) {
    dropdown->show();
    return true;
  }
  if (step == 0) return false;
  dropdown->setValue(dropdown->value() + step);
  return true;
}

bool UiNavigation::closeOpenList() {
  bool closed = false;
  for (const UiNode& n : ui_.nodes())
    if (auto* d = n.object->getComponent<Dropdown>(); d && d->isExpanded()) {
      d->hide();
      closed = true;
    }
  return closed;
}

void UiNavigation::beginFrame() {
  Input* in = ui_.engine().get<Input>();
  if (!in || !anyButtonWentDown(*in)) return;
  ui_.layout(ui_.outputWidth(), ui_.outputHeight());
  // "Cancel" (Escape) closes an open list first, and does nothing else that frame.
  if (in->buttonDown("Cancel") && closeOpenList()) return;
  const std::vector<Candidate> all = reachable();

  // Shortcuts first: the topmost reachable button of each shortcut that went down.
  std::vector<Button*> toPress;
  std::vector<std::string> used;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    auto* button = dynamic_cast<Button*>(it->control);
    if (!button) continue;
    const std::string& key = button->shortcut;
    if (key.empty() || !in->buttonDown(key) || std::find(used.begin(), used.end(), key) != used.end()) continue;
    used.push_back(key);
    toPress.push_back(button);
  }

  // The walk itself only visits navigable controls.
  std::vector<Candidate> walk;
  for (const Candidate& c : all) {
    auto* button = dynamic_cast<Button*>(c.control);
    if (!button || button->navigable) walk.push_back(c);
  }
  const Candidate* current = nullptr;
  for (const Candidate& c : walk)
    if (c.control == focused_.get()) current = &c;
  // Keys move only among the controls of the focused one's panel.
  std::vector<Candidate> panel;
  for (const Candidate& c : walk)
    if (current && c.panel == current->panel) panel.push_back(c);
  const bool submit = in->buttonDown("Submit");
  if (current && adjust(*current->control, *in, submit)) {
    for (Button* b : toPress) b->press();
    return;
  }
  const struct {
    const char* name;
    Vec2 dir;
  } moves[] = {{"NavUp", {0, -1}}, {"NavDown", {0, 1}}, {"NavLeft", {-1, 0}}, {"NavRight", {1, 0}}};
  bool moved = false;
  for (const auto& m : moves) {
    if (!in->buttonDown(m.name)) continue;
    moved = true;
    if (!current) continue;
    if (const Candidate* next = pickToward(panel, current->box, m.dir)) current = next;
  }
  if (in->buttonDown("NavNext")) {
    moved = true;
    if (current) current = pickNext(panel, *current);
  }
  if (!current && (moved || submit)) {
    // The first key only shows where the focus is; the next one acts.
    current = pickDefault(walk, {ui_.outputWidth() * 0.5f, ui_.outputHeight() * 0.5f});
  } else if (submit && current) {
    if (auto* button = dynamic_cast<Button*>(current->control)) toPress.push_back(button);
  }
  focused_ = Ref<UiSelectable>(current ? current->control : nullptr);
  for (Button* b : toPress) b->press();
}

std::vector<UiSelectable*> UiNavigation::walkable() {
  ui_.layout(ui_.outputWidth(), ui_.outputHeight());
  std::vector<UiSelectable*> out;
  for (const Candidate& c : reachable()) {
    auto* button = dynamic_cast<Button*>(c.control);
    if (!button || button->navigable) out.push_back(c.control);
  }
  return out;
}

void UiNavigation::drawMark(int outputHeight, UiDrawList& out) const {
  UiSelectable* control = focused_.get();
  const Input* in = ui_.engine().get<Input>();
  if (!control || !in || in->lastDevice() != InputDevice::Keys || !control->isInteractable()) return;
  if (auto* button = dynamic_cast<Button*>(control); button && !button->navigable) return;
  const UiNode* n = ui_.nodeOf(&control->object());
  if (!n) return;
  const UiRect box = n->placement.box();
  if (!canReach(*control, box)) return;
  // Drawn inside the control's own box, so it never crosses the border of the panel around it:
  // a bright ring at the edge and a dark one within it, one of them clear on any background.
  const float t = std::max(2.0f, std::round(4.0f * outputHeight / 1080.0f));
  auto ring = [&](float inset, float width, Color color) {
    const UiRect r{box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset};
    if (r.w <= 2 * width || r.h <= 2 * width) return;
    const UiRect sides[4] = {{r.x, r.y, r.w, width},
                             {r.x, r.y + r.h - width, r.w, width},
                             {r.x, r.y + width, width, r.h - 2 * width},
                             {r.x + r.w - width, r.y + width, width, r.h - 2 * width}};
    for (const UiRect& side : sides) {
      UiDrawCommand c;
      c.rect = side;
      c.color = color;
      c.clip = n->clip;
      out.commands.push_back(c);
    }
  };
  ring(0, 2 * t, {1, 0.9f, 0.1f, 1});
  ring(2 * t, t, {0.08f, 0.05f, 0.12f, 1});
}

}  // namespace engine
