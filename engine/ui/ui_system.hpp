#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/touch_layout_sync.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_element.hpp"
#include "engine/ui/ui_event_system.hpp"
#include "engine/ui/ui_navigation.hpp"

namespace engine {

class ScreenFog;

// One laid-out UI object.
struct UiNode {
  Object* object;
  UiPlacement placement;
  UiClip clip;               // from the RectMasks above it
  bool gameControl = false;  // an on-screen game control or part of one
};

// Lays out the canvases of the engine's objects, fills the UI draw list and routes the pointer.
// Canvases go back to front by render mode (world, then screen space through the camera, then
// overlay), then sort order, then hierarchy order; inside a canvas, parents before children and
// siblings in order. The renderer asks it for each frame's draw list. Add it to the engine after
// the Input, whose pointers it takes; in the frame it walks the menus with the keys.
class UiSystem : public Subsystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  Engine& engine() const { return engine_; }
  void beginFrame() override;  // the keyboard and gamepad walk of the menus

  // The output in pixels the pointer events lay out for (1920 × 1080 at first); the current
  // Input scales the pointers it routes here to it.
  void setOutputSize(int w, int h);
  int outputWidth() const { return outputW_; }
  int outputHeight() const { return outputH_; }
  // World units → output pixels of the camera, for world-space canvases; without it they are
  // not drawn.
  void setWorldView(std::optional<Affine2> worldToScreen) { worldView_ = worldToScreen; }
  // Every plain text is drawn this much larger (the player's text size); a best-fit text still
  // shrinks to its rect.
  void setTextScale(float scale) { textScale_ = scale > 0 ? scale : 1; }
  float textScale() const { return textScale_; }

  // Lays out every shown canvas for an output of w × h pixels, back to front, and gives the
  // on-screen controls their rects. Valid until the next layout or change to the objects.
  const std::vector<UiNode>& layout(int w, int h);
  const UiNode* nodeOf(const Object* o) const;
  const std::vector<UiNode>& nodes() const { return nodes_; }  // as of the last layout

  // Lays out, clears `out`, then adds the fog, the canvases, the focus mark and the open pop-ups,
  // in drawing order. The on-screen game controls are left out while the keys drive (they still
  // take the pointer, and a touch brings them back).
  void buildDrawList(int w, int h, UiDrawList& out);

  UiEventSystem& events() { return events_; }
  const UiEventSystem& events() const { return events_; }
  // The keyboard and gamepad walk of the buttons.
  UiNavigation& navigation() { return navigation_; }

 private:
  void visit(Object& o, const UiPlacement& at, const UiClip& clip, bool inGameControl);

  Engine& engine_;
  int outputW_ = 1920, outputH_ = 1080;
  std::optional<Affine2> worldView_;
  float textScale_ = 1;
  std::vector<UiNode> nodes_;
  std::unordered_map<const Object*, size_t> nodeIndex_;
  std::vector<const ScreenFog*> fogs_;
  UiEventSystem events_{*this};
  UiNavigation navigation_{*this};
  TouchLayoutSync touchSync_;
};

// Calls fn(UiElement&) for each live UI element of the object, in component order.
template <class Fn>
void forEachUiElement(const Object& o, Fn&& fn) {
  for (const auto& b : o.behaviours())
    if (auto* e = dynamic_cast<UiElement*>(b.get()); e && e->isActiveAndEnabled()) fn(*e);
}

}  // namespace engine
