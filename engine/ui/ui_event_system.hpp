#pragma once
#include <map>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class UiSystem;

// Routes mouse and touch pointers (by id, in output pixels, origin top left, y down). A pointer
// going down goes to the topmost element under it that blocks the pointer (canvases in reverse
// drawing order), and from there to the nearest handler at or above that element; its moves and
// its up follow it there. The UI takes the pointer before the on-screen game controls: a pointer
// it does not take (nothing under it, or an on-screen control image) goes on to the current
// input's touch controls, with its moves and its up.
class UiEventSystem {
 public:
  explicit UiEventSystem(UiSystem& ui) : ui_(ui) {}

  // Each returns whether the UI has the pointer.
  bool pointerDown(int pointer, Vec2 at);
  bool pointerMove(int pointer, Vec2 at);
  bool pointerUp(int pointer, Vec2 at);
  bool tookPointer(int pointer) const { return taken_.count(pointer) > 0; }
  // The object a pointer going down at `at` would reach: the topmost blocker or handler under it
  // (null for none), as of the last layout.
  const Object* targetAt(Vec2 at) const;
  // Lets go of every pointer without a click, the touch controls' too (focus lost).
  void cancelAll();

 private:
  struct Taken {
    Ref<UiElement> handler;  // none: a blocker without a handler took it
    UiPlacement placement;   // where the handler was last seen
  };
  bool findPlacement(Taken& t);
  void release(int pointer, Vec2 at, bool mayClick);

  UiSystem& ui_;
  std::map<int, Taken> taken_;
};

}  // namespace engine
