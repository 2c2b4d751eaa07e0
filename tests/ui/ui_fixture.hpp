#pragma once
#include <string>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register_types.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine::testing {

// An engine with a UI system laid out for a 1920 × 1080 output, and helpers that build UI trees.
class UiTest : public EngineTest {
 protected:
  UiTest() { registerUiTypes(); }

  Canvas* canvas(const std::string& name, int sortOrder = 0) {
    Object* o = eng().createObject(name);
    Canvas* c = o->addComponent<Canvas>();
    c->sortOrder = sortOrder;
    return c;
  }

  // A rect under parent, anchored at one point: `pos` is the pivot's offset from the anchor.
  Object* rect(Object* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    Object* o = eng().createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    o->setLocalPosition(pos);
    return o;
  }

  // Centred on the canvas point (x, y) in canvas units from the bottom left.
  Object* box(Object* parent, const std::string& name, Vec2 centre, Vec2 size) {
    return rect(parent, name, {0, 0}, {0.5f, 0.5f}, centre, size);
  }

  // A click in output pixels: down and up at one point. Returns whether the UI took it.
  bool click(Vec2 at, int pointer = 0) {
    bool taken = ui.events().pointerDown(pointer, at);
    ui.events().pointerUp(pointer, at);
    return taken;
  }

  // The input first: the UI takes its pointers.
  Input& input = eng().add(std::make_unique<Input>());
  UiSystem& ui = eng().add(std::make_unique<UiSystem>(eng()));
};

}  // namespace engine::testing
