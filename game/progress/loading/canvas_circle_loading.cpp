#include "game/progress/loading/canvas_circle_loading.hpp"

#include "engine/ui/canvas.hpp"

namespace Velbrin {

engine::Ref<engine::Object> CloneCanvasCircleloading(engine::Engine& e, bool enabled) {
  engine::Object* resource = e.loadResource("CanvasCircleLoading");
  if (!resource) return nullptr;
  engine::Object* copy = e.instantiate(*resource, resource->position(), 0);
  // The first active copy by name, as the panels have always found it.
  engine::Object* found = e.findObject(resource->name() + "(Clone)");
  if (!found) found = copy;
  if (auto* canvas = found->getComponentInParent<engine::Canvas>())
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
  found->setActive(enabled);
  return found;
}

}  // namespace Velbrin
