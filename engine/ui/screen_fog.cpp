#include "engine/ui/screen_fog.hpp"

#include <cmath>

namespace engine {

void ScreenFog::draw(int outputW, int outputH, double time, UiDrawList& out) const {
  if (bands <= 0 || outputW <= 0 || outputH <= 0) return;
  float w = static_cast<float>(outputW), h = static_cast<float>(outputH);
  float bandHeight = h / static_cast<float>(bands);
  // Wrapped so long runs keep float precision.
  float cycle = static_cast<float>(std::fmod(time * speed, 1.0)) * 2 * kPi;
  for (int i = 0; i < bands; ++i) {
    float phase = static_cast<float>(i) * 2.39996f;  // golden angle: neighbours never move in step
    float drift = std::sin(cycle + phase) * bandHeight * 0.45f;
    float breath = 0.5f + 0.5f * std::sin(2 * cycle + phase * 1.7f);
    float bandH = bandHeight * 1.9f;
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Image;
    c.sprite = sprite;
    c.rect = {0, (static_cast<float>(i) + 0.5f) * bandHeight - bandH * 0.5f + drift, w, bandH};
    c.color = {color.r, color.g, color.b, color.a * (0.2f + 0.3f * breath)};
    out.commands.push_back(std::move(c));
  }
}

}  // namespace engine
