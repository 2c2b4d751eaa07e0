#include "engine/ui/screen_fog.hpp"

#include "engine/core/type_registry.hpp"

#include <cmath>

namespace engine {

void ScreenFog::draw(int outputW, int outputH, double time, UiDrawList& out) const {
  if (bands <= 0 || outputW <= 0 || outputH <= 0) return;
  constexpr int kSlices = 8;  // strips per band, their alpha a bell curve, so no band has a hard edge
  float w = static_cast<float>(outputW), h = static_cast<float>(outputH);
  float spacing = h / static_cast<float>(bands);
  float bandH = spacing * 1.9f, sliceH = bandH / kSlices;
  // Wrapped so long runs keep float precision.
  float cycle = static_cast<float>(std::fmod(time * speed, 1.0)) * 2 * kPi;
  for (int i = 0; i < bands; ++i) {
    float phase = static_cast<float>(i) * 2.39996f;  // golden angle: neighbours never move in step
    float drift = std::sin(cycle + phase) * spacing * 0.45f;
    float breath = 0.5f + 0.5f * std::sin(2 * cycle + phase * 1.7f);
    float top = (static_cast<float>(i) + 0.5f) * spacing - bandH * 0.5f + drift;
    for (int k = 0; k < kSlices; ++k) {
      float bell = std::sin(kPi * (static_cast<float>(k) + 0.5f) / kSlices);
      UiDrawCommand c;
      c.kind = UiDrawCommand::Kind::Image;
      // Whole pixels, so neighbouring strips neither overlap nor leave a seam.
      float y0 = std::round(top + static_cast<float>(k) * sliceH),
            y1 = std::round(top + static_cast<float>(k + 1) * sliceH);
      c.rect = {0, y0, w, y1 - y0};
      c.color = {color.r, color.g, color.b, color.a * (0.2f + 0.3f * breath) * bell};
      out.commands.push_back(std::move(c));
    }
  }
}

void ScreenFog::describe(TypeBuilder<ScreenFog>& type) { ENGINE_FIELDS(type, color, bands, speed); }

}  // namespace engine
