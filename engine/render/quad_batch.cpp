#include "engine/render/quad_batch.hpp"

namespace engine {

SDL_Color toSdlColor(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void QuadBatch::add(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
  if (color.a <= 0) return;
  if (texture != texture_ && !vertices_.empty()) flush();
  texture_ = texture;
  const SDL_Color c = toSdlColor(color);
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, c, {uvs[i].x, uvs[i].y}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void QuadBatch::setClip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(renderer_, clip);
}

void QuadBatch::flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
