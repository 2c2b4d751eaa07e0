/*
 * Turns the object tree into a flat list of placed nodes, which drawing, pointer routing and key
 * navigation all read. layout collects the root canvases and sorts them back to front; visit then
 * walks each one, placing children from their parent's placement and narrowing the clip on the way
 * down. Drawing runs over the list forwards, hit tests backwards. Each layout rebuilds the list,
 * so node pointers from an earlier one must not be kept.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/on_screen_control.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_fog.hpp"

namespace engine {
namespace {

// Only breaks ties between screen canvases of equal sort order.
int modeRank(CanvasRenderMode m) {
  switch (m) {
    case CanvasRenderMode::WorldSpace: return 0;
    case CanvasRenderMode::ScreenSpaceCamera: return 1;
    case CanvasRenderMode::ScreenSpaceOverlay: return 2;
  }
  return 2;
}

// Root canvases (shown, with no canvas above them) and the fog layers, in hierarchy order.
void collect(Object& o, bool insideCanvas, std::vector<Canvas*>& canvases, std::vector<const ScreenFog*>& fogs) {
  if (!o.activeInHierarchy()) return;
  if (!insideCanvas)
    if (Canvas* c = o.getComponent<Canvas>()) {
      // A disabled root canvas hides its whole subtree, fog layers included.
      if (!c->enabled()) return;
      canvases.push_back(c);
      insideCanvas = true;
    }
  for (const auto& b : o.behaviours())
    if (auto* fog = dynamic_cast<const ScreenFog*>(b.get()); fog && fog->isActiveAndEnabled()) fogs.push_back(fog);
  for (Object* child : o.children()) collect(*child, insideCanvas, canvases, fogs);
}

}  // namespace

// Pointers from the window and from replays come to the UI first; it hands the on-screen
// controls what it does not take.
UiSystem::UiSystem(Engine& engine) : Subsystem(FrameSlot::Menus), engine_(engine) {
  if (Input* input = engine_.get<Input>())
    input->setPointerRouter([this](PointerEvent::Phase phase, int pointer, Vec2 at) {
      if (phase == PointerEvent::Phase::Press) events_.pointerDown(pointer, at);
      else if (phase == PointerEvent::Phase::Move) events_.pointerMove(pointer, at);
      else events_.pointerUp(pointer, at);
    });
}

// The router captures this, so it must be cleared before the system goes away.
UiSystem::~UiSystem() {
  if (Input* input = engine_.get<Input>()) input->setPointerRouter(nullptr);
}

void UiSystem::beginFrame() { navigation_.beginFrame(); }

void UiSystem::setOutputSize(int w, int h) {
  outputW_ = std::max(w, 1);
  outputH_ = std::max(h, 1);
  // The pointers the input routes here are scaled to this output.
  if (Input* input = engine_.get<Input>()) input->setPointerOutputSize({static_cast<float>(w), static_cast<float>(h)});
}

const std::vector<UiNode>& UiSystem::layout(int w, int h) {
  nodes_.clear();
  nodeIndex_.clear();
  fogs_.clear();
  std::vector<Canvas*> canvases;
  for (Object* root : engine_.roots()) collect(*root, false, canvases, fogs_);
  // World canvases first; the screen canvases of both kinds by their order, so a loading screen
  // switched to the camera still covers the menu it was raised over.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool wa = a->renderMode == CanvasRenderMode::WorldSpace, wb = b->renderMode == CanvasRenderMode::WorldSpace;
    if (wa != wb) return wa;
    // Compared before the mode: a camera canvas of order 10 lies over an overlay of order 5. Full
    // ties keep hierarchy order, because the sort is stable.
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return modeRank(a->renderMode) < modeRank(b->renderMode);
  });

  for (Canvas* c : canvases) {
    UiPlacement root;
    if (c->renderMode == CanvasRenderMode::WorldSpace) {
      if (!worldView_) continue;
      const RectTransform* rt = c->getComponent<RectTransform>();
      Vec2 size = rt ? rt->sizeDelta : Vec2{}, pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
      root.toScreen = *worldView_ * c->object().localToWorld();
      // The rect is laid around the pivot: 200 × 100 with pivot (0.5, 0.5) runs from (-100, -50)
      // to (100, 50). Without a RectTransform it has no size.
      root.min = {-size.x * pivot.x, -size.y * pivot.y};
      root.max = {size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
    } else {
      float s = c->scaleFor(w, h);
      root.toScreen = {s, 0, 0, -s, 0, static_cast<float>(h)};  // canvas units, y up, from the bottom left
      root.min = {0, 0};
      // At 1920 × 1080 and a scale of 2 the canvas is 960 × 540 units, and its top right corner
      // (960, 540) lands on pixel (1920, 0).
      root.max = {static_cast<float>(w) / s, static_cast<float>(h) / s};
    }
    visit(c->object(), root, UiClip{}, false);
  }
  touchSync_.apply(nodes_, engine_.get<Input>());
  return nodes_;
}

void UiSystem::visit(Object& o, const UiPlacement& at, const UiClip& clip, bool inGameControl) {
  inGameControl = inGameControl || o.getComponent<OnScreenControl>() != nullptr;
  // An index rather than a pointer, because nodes_ may reallocate as it grows.
  nodeIndex_[&o] = nodes_.size();
  nodes_.push_back({&o, at, clip, inGameControl});
  // Runs before the children are placed, so changes it makes to them count in this layout; this
  // object's own placement is already fixed.
  forEachUiElement(o, [](UiElement& e) { e.beforeLayout(); });
  UiClip inner = clip;
  if (const RectMask* mask = o.getComponent<RectMask>(); mask && mask->enabled()) {
    const UiRect box = at.box();
    // Nested masks narrow each other. The result goes to the children only; the mask's own node
    // keeps the outer clip.
    inner.rect = clip.on ? clip.rect.intersect(box) : box;
    inner.on = true;
  }
  for (Object* child : o.children()) {
    if (!child->activeSelf()) continue;
    if (const Canvas* nested = child->getComponent<Canvas>(); nested && !nested->enabled()) continue;
    visit(*child, RectTransform::place(at, *child), inner, inGameControl);
  }
}

const UiNode* UiSystem::nodeOf(const Object* o) const {
  auto it = nodeIndex_.find(o);
  return it == nodeIndex_.end() ? nullptr : &nodes_[it->second];
}

void UiSystem::buildDrawList(int w, int h, UiDrawList& out) {
  out.clear();
  layout(w, h);
  for (const ScreenFog* fog : fogs_) fog->draw(w, h, engine_.time().time, out);
  const Input* input = engine_.get<Input>();
  const bool hideControls = input && input->lastDevice() == InputDevice::Keys;
  for (const UiNode& n : nodes_) {
    if (n.gameControl && hideControls) continue;
    // Marks where this node's commands begin, so the clip below is put on those alone.
    const size_t first = out.commands.size();
    forEachUiElement(*n.object, [&](UiElement& e) { e.draw(n.placement, out); });
    if (n.clip.on)
      for (size_t i = first; i < out.commands.size(); ++i) out.commands[i].clip = n.clip;
  }
  navigation_.drawMark(h, out);
  // Pop-ups get a second pass so that an open one covers controls drawn after its owner. The
  // node's clip is not put on their commands here.
  for (const UiNode& n : nodes_)
    forEachUiElement(*n.object, [&](UiElement& e) {
      if (e.popupOpen()) e.drawPopup(n.placement, out);
    });
}

}  // namespace engine
