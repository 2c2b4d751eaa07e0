#include "engine/ui/canvas.hpp"

#include "engine/core/type_registry.hpp"

#include <cmath>

namespace engine {

float Canvas::scaleFor(int w, int h) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
      w <= 0 || h <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  float logW = std::log2(static_cast<float>(w) / referenceResolution.x);
  float logH = std::log2(static_cast<float>(h) / referenceResolution.y);
  return std::exp2(lerp(logW, logH, clamp01(matchWidthOrHeight)));
}

void Canvas::describe(TypeBuilder<Canvas>& type) {
  ENGINE_FIELDS(type, renderMode, sortOrder, scaleMode, referenceResolution, matchWidthOrHeight, scaleFactor);
}

}  // namespace engine
