/*
 * Works out how many output pixels one canvas unit covers, from a fixed factor or from the
 * output's ratio to the reference size.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/type_registry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::scaleFor(int w, int h) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0 || w <= 0 || h <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  const float byW = static_cast<float>(w) / referenceResolution.x,
              byH = static_cast<float>(h) / referenceResolution.y;
  // 1440 x 1080 against 1920 x 1080 gives 0.75 and 1; taking 0.75 keeps the full width visible and
  // makes the canvas 1440 units high.
  if (screenMatchMode == CanvasScreenMatch::Expand) return std::min(byW, byH);
  return std::exp2(lerp(std::log2(byW), std::log2(byH), clamp01(matchWidthOrHeight)));
}

void Canvas::describe(TypeBuilder<Canvas>& type) {
  ENGINE_FIELDS(type, renderMode, sortOrder, scaleMode, referenceResolution, screenMatchMode,
                matchWidthOrHeight, scaleFactor);
}

}  // namespace engine
