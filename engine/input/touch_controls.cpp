/*
 * Routes pointers to on-screen buttons and one stick, and reports the result as held buttons and
 * axes. pointerDown() records ownership in taken_, where an empty name stands for the stick; moves
 * and releases then follow that record, not the position. A button counts its pointers, pressing
 * its latch on the first and releasing it on the last. The stick keeps its deflection until its
 * pointer lifts or the stick is replaced or removed.
 */
#include "engine/input/touch_controls.hpp"

#include <algorithm>

namespace engine {

void TouchControls::setJoystick(Joystick joystick) {
  removeJoystick();
  joystick_ = std::move(joystick);
}

void TouchControls::removeJoystick() {
  // Forgets the pointer that holds the stick, so its later moves cannot reach moveStick(), which
  // dereferences joystick_ without a check.
  std::erase_if(taken_, [](const auto& t) { return t.second.empty(); });
  joystick_.reset();
  deflection_ = {};
}

void TouchControls::setButton(std::string button, UiRect area) {
  if (Button* b = findButton(button)) {
    b->area = area;
    return;
  }
  buttons_.push_back({std::move(button), area, 0, {}});
}

void TouchControls::removeButton(std::string_view button) {
  // Dropping the pointers as well keeps an old finger from lowering the count of a button added
  // again under the same name.
  std::erase_if(taken_, [&](const auto& t) { return t.second == button; });
  std::erase_if(buttons_, [&](const Button& b) { return b.name == button; });
}

TouchControls::Button* TouchControls::findButton(std::string_view name) {
  for (Button& b : buttons_)
    if (b.name == name) return &b;
  return nullptr;
}

const TouchControls::Button* TouchControls::findButton(std::string_view name) const {
  return const_cast<TouchControls*>(this)->findButton(name);
}

bool TouchControls::pointerDown(int pointer, Vec2 at) {
  if (taken_.count(pointer)) release(pointer);  // a lost up: the pointer starts over
  // Buttons first: they are small and may sit inside a generous stick area.
  for (Button& b : buttons_)
    if (b.area.contains(at.x, at.y)) {
      if (b.pointers++ == 0) b.latch.press();
      taken_[pointer] = b.name;
      return true;
    }
  // One pointer at a time owns the stick; a second touch in its area is not taken.
  bool stickFree = std::none_of(taken_.begin(), taken_.end(), [](const auto& t) { return t.second.empty(); });
  if (joystick_ && stickFree && joystick_->area.contains(at.x, at.y)) {
    taken_[pointer] = {};
    moveStick(at);
    return true;
  }
  return false;
}

void TouchControls::pointerMove(int pointer, Vec2 at) {
  auto it = taken_.find(pointer);
  if (it != taken_.end() && it->second.empty()) moveStick(at);
}

void TouchControls::pointerUp(int pointer) { release(pointer); }

void TouchControls::cancelAll() {
  while (!taken_.empty()) release(taken_.begin()->first);
}

void TouchControls::release(int pointer) {
  auto it = taken_.find(pointer);
  if (it == taken_.end()) return;
  if (it->second.empty()) {
    deflection_ = {};
  } else if (Button* b = findButton(it->second); b && --b->pointers == 0) {
    b->latch.release();
  }
  taken_.erase(it);
}

void TouchControls::moveStick(Vec2 at) {
  const UiRect& a = joystick_->area;
  // With radius 100, a pointer 50 pixels right of the centre gives (0.5, 0), while 200 pixels
  // gives length 2 and is normalized to (1, 0). The divisor is at least 1, so a zero radius cannot
  // divide by zero.
  Vec2 centre{a.x + a.w / 2, a.y + a.h / 2};
  Vec2 d = (at - centre) / std::max(joystick_->radius, 1.0f);
  deflection_ = d.length() > 1 ? d.normalized() : d;
}

bool TouchControls::isHeld(std::string_view button) const {
  const Button* b = findButton(button);
  return b && b->pointers > 0;
}

void TouchControls::contribute(InputState& frame) {
  for (Button& b : buttons_)
    if (b.latch.sample()) frame.hold(b.name);
  if (!joystick_) return;
  frame.combineAxis(joystick_->horizontalAxis, deflection_.x);
  if (!joystick_->verticalAxis.empty()) frame.combineAxis(joystick_->verticalAxis, -deflection_.y);
}

}  // namespace engine
