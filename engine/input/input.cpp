/*
 * Builds one InputState per frame from all sources and keeps the previous one, so that presses and
 * releases are the difference between the two. Pointer events are routed as they arrive, while
 * keys and pad buttons wait in their sources until beginFrame() samples them. A replay takes the
 * place of the live sources there, and a recorder is given the key-driven state before the
 * on-screen controls are added.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace engine {
// The list points at this object's own members, so it is valid only for this instance.
Input::Input() : Subsystem(FrameSlot::Input), sources_{&keyboard_, &gamepad_, &touch_, &script_} {}

Input::~Input() = default;

void Input::setDefaultBindings(InputBindings defaults) {
  defaults_ = std::move(defaults);
  setBindings(defaults_);
}

bool Input::loadDefaultBindings(const std::string& path) {
  std::optional<InputBindings> b = InputBindings::load(path);
  if (!b) return false;
  setDefaultBindings(std::move(*b));
  return true;
}

void Input::setBindings(InputBindings bindings) {
  bindings_ = std::move(bindings);
  // The sources hold their own copy of the bindings, so a change to bindings_ drives nothing until
  // it is applied here.
  bindings_.applyTo(keyboard_, gamepad_);
}

void Input::windowFocusLost() {
  keyboard_.releaseAll();
  gamepad_.releaseAll();
  touch_.cancelAll();
  focusLostPending_ = true;
}

void Input::addSource(InputSource* source) {
  // A source listed twice would be sampled twice in a frame, so a repeat is ignored, as is null.
  if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Input::removeSource(InputSource* source) { std::erase(sources_, source); }

void Input::route(const PointerEvent& e) {
  if (e.phase == PointerEvent::Phase::Press) {
    lastDevice_ = InputDevice::Pointer;
    pointerPressed_ = true;
  }
  // On a 1280 wide output, x 960 of the 1920 wide reference becomes 640.
  const Vec2 at{e.at.x * outputSize_.x / kPointerReferenceSize.x, e.at.y * outputSize_.y / kPointerReferenceSize.y};
  if (router_) {
    router_(e.phase, e.pointer, at);
    return;
  }
  switch (e.phase) {
    case PointerEvent::Phase::Press: touch_.pointerDown(e.pointer, at); break;
    case PointerEvent::Phase::Move: touch_.pointerMove(e.pointer, at); break;
    case PointerEvent::Phase::Release: touch_.pointerUp(e.pointer); break;
  }
}

void Input::pointer(const PointerEvent& e) {
  if (replay_) return;
  // Kept in reference coordinates, before scaling, so a recording can be replayed at another
  // output size.
  if (recorder_) pendingPointers_.push_back(e);
  route(e);
}

void Input::beginFrame() {
  std::swap(before_, now_);
  now_.clear();
  focusLost_ = std::exchange(focusLostPending_, false);
  anyPressed_ = false;
  InputState live;
  if (listening_) {
    // Asked before the sources are sampled below, because sampling uses up the taps that
    // newPress() looks for.
    Press p{keyboard_.newPress(), gamepad_.newPress()};
    if (p.key || p.pad) {
      if (p.key) keyboard_.ignoreUntilReleased(*p.key);
      if (p.pad) gamepad_.ignoreUntilReleased(*p.pad);
      captured_ = p;
      listening_ = false;
    }
    // Sampled so the press is used up, then dropped: the menus must not act on it.
    for (InputSource* s : sources_) s->contribute(live);
    // The replay still moves on one frame, so it stays in step while its keys are dropped.
    if (replay_) {
      replay_->next();
      for (const PointerEvent& e : replay_->pointers()) route(e);  // a tap may still cancel
    }
    // now_ is empty here, and recording it keeps one entry for each sampled frame.
    if (recorder_) recorder_->add(now_, pendingPointers_);
    pendingPointers_.clear();
    keysBefore_.clear();
    return;
  }
  if (replay_) {
    InputState recorded = replay_->next();
    for (const PointerEvent& e : replay_->pointers()) route(e);
    for (InputSource* s : sources_)
      if (s != &touch_) s->contribute(live);  // sampled so taps do not pile up, then dropped
    now_ = std::move(recorded);
  } else {
    for (InputSource* s : sources_)
      if (s != &touch_) s->contribute(now_);
  }
  // Keys, pad buttons or a stick that changed towards something held: the keys drive now.
  if ((!now_.held.empty() || !now_.axes.empty()) && now_ != keysBefore_) lastDevice_ = InputDevice::Keys;
  keysBefore_ = now_;
  if (recorder_) recorder_->add(now_, pendingPointers_);
  pendingPointers_.clear();
  // Added only after the comparison and the recording, so on-screen controls neither count as keys
  // nor enter the recorded state.
  touch_.contribute(now_);
  anyPressed_ = std::exchange(pointerPressed_, false);
  // A button held since the last frame does not count again.
  for (const std::string& name : now_.held) anyPressed_ = anyPressed_ || !before_.isHeld(name);
}

float Input::getAxis(const Engine& engine, std::string_view name) {
  const Input* in = engine.get<Input>();
  return in ? in->axis(name) : 0.0f;
}
bool Input::getButton(const Engine& engine, std::string_view name) {
  const Input* in = engine.get<Input>();
  return in && in->button(name);
}
bool Input::getButtonDown(const Engine& engine, std::string_view name) {
  const Input* in = engine.get<Input>();
  return in && in->buttonDown(name);
}
bool Input::getButtonUp(const Engine& engine, std::string_view name) {
  const Input* in = engine.get<Input>();
  return in && in->buttonUp(name);
}

}  // namespace engine
