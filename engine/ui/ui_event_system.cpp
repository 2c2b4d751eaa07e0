/*
 * Decides for each pointer whether the UI or the touch controls get it, and remembers the answer
 * until the up. A press is offered to open pop-ups, then hit-tested against the laid-out nodes,
 * and climbs from the element hit to a handler. taken_ keeps that handler by pointer id, and moves
 * and ups look there first; a pointer without an entry goes on to the touch controls. An entry
 * without a handler still counts as taken, so its moves and up are swallowed.
 */
#include "engine/ui/ui_event_system.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

TouchControls* touchControls(const Engine& engine) {
  Input* input = engine.get<Input>();
  return input ? &input->touch() : nullptr;
}

bool hasOnScreenControl(const Object& o) {
  bool found = false;
  forEachUiElement(o, [&](UiElement& e) { found = found || dynamic_cast<OnScreenControl*>(&e); });
  return found;
}

UiElement* handlerOn(const Object& o) {
  UiElement* handler = nullptr;
  forEachUiElement(o, [&](UiElement& e) {
    if (!handler && e.handlesPointer()) handler = &e;
  });
  return handler;
}

}  // namespace

const Object* UiEventSystem::targetAt(Vec2 at) const {
  const std::vector<UiNode>& nodes = ui_.nodes();
  const Object* target = nullptr;
  // Walks from the last drawn node down. The index is tested before it is decremented, so three
  // nodes give 2, 1, 0 and an empty list gives nothing.
  for (size_t i = nodes.size(); i-- > 0 && !target;) {
    if (nodes[i].clip.on && !nodes[i].clip.rect.contains(at.x, at.y)) continue;  // masked away
    forEachUiElement(*nodes[i].object, [&](UiElement& e) {
      if ((e.blocksPointer() || e.handlesPointer()) && e.hitTest(nodes[i].placement, at)) target = nodes[i].object;
    });
  }
  return target;
}

bool UiEventSystem::pointerDown(int pointer, Vec2 at) {
  const std::vector<UiNode>& nodes = ui_.layout(ui_.outputWidth(), ui_.outputHeight());
  if (taken_.count(pointer)) release(pointer, at, false);  // a lost up: the pointer starts over

  // An open pop-up takes the pointer wherever it lands.
  for (size_t i = nodes.size(); i-- > 0;) {
    UiElement* popup = nullptr;
    forEachUiElement(*nodes[i].object, [&](UiElement& e) {
      if (!popup && e.popupOpen()) popup = &e;
    });
    if (!popup) continue;
    if (!popup->popupContains(nodes[i].placement, at)) {
      popup->closePopup();
      // The press that closes a pop-up is used up: the empty entry keeps its moves and up from
      // whatever lies underneath.
      taken_[pointer] = {};
      return true;
    }
    taken_[pointer] = {popup, nodes[i].placement};
    popup->pointerDown(nodes[i].placement, at);
    return true;
  }

  const Object* target = targetAt(at);
  if (!target) {
    if (TouchControls* touch = touchControls(ui_.engine())) touch->pointerDown(pointer, at);
    return false;
  }
  for (const Object* o = target; o; o = o->parent()) {
    const UiNode* n = ui_.nodeOf(o);
    if (!n) break;
    // Checked before the handler on the same object, so an on-screen control that also handles
    // pointers still goes to the touch controls.
    if (hasOnScreenControl(*o)) {
      if (TouchControls* touch = touchControls(ui_.engine())) touch->pointerDown(pointer, at);
      return false;
    }
    if (UiElement* handler = handlerOn(*o)) {
      taken_[pointer] = {handler, n->placement};
      handler->pointerDown(n->placement, at);
      return true;
    }
  }
  taken_[pointer] = {};
  return true;
}

bool UiEventSystem::pointerMove(int pointer, Vec2 at) {
  auto it = taken_.find(pointer);
  if (it == taken_.end()) {
    if (TouchControls* touch = touchControls(ui_.engine())) touch->pointerMove(pointer, at);
    return false;
  }
  ui_.layout(ui_.outputWidth(), ui_.outputHeight());
  Taken& t = it->second;
  // findPlacement dereferences the handler, so the null test must come first.
  if (UiElement* h = t.handler.get(); h && findPlacement(t)) h->pointerDrag(t.placement, at);
  return true;
}

bool UiEventSystem::pointerUp(int pointer, Vec2 at) {
  if (!taken_.count(pointer)) {
    if (TouchControls* touch = touchControls(ui_.engine())) touch->pointerUp(pointer);
    return false;
  }
  ui_.layout(ui_.outputWidth(), ui_.outputHeight());
  release(pointer, at, true);
  return true;
}

void UiEventSystem::cancelAll() {
  ui_.layout(ui_.outputWidth(), ui_.outputHeight());
  while (!taken_.empty()) release(taken_.begin()->first, {}, false);
  if (TouchControls* touch = touchControls(ui_.engine())) touch->cancelAll();
}

bool UiEventSystem::findPlacement(Taken& t) {
  const UiNode* n = ui_.nodeOf(&t.handler->object());
  if (n) t.placement = n->placement;
  return n != nullptr;
}

void UiEventSystem::release(int pointer, Vec2 at, bool mayClick) {
  // Copied and erased before the handler is called, so a handler that calls back in here finds the
  // pointer already let go. The loop in cancelAll ends because of this erase.
  Taken t = taken_[pointer];
  taken_.erase(pointer);
  UiElement* h = t.handler.get();
  if (!h) return;
  // A handler that is no longer shown gets its up without a click, where it was last seen.
  bool shown = findPlacement(t) && h->isActiveAndEnabled();
  // A pop-up can reach outside its control's own box, so a release over either counts.
  bool over = mayClick && shown && (h->hitTest(t.placement, at) || h->popupContains(t.placement, at));
  h->pointerUp(t.placement, at, over);
}

}  // namespace engine
