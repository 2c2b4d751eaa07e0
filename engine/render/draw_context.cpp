#include "engine/render/draw_context.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {
// Output pixels below which an opaque piece is not worth its own draw: a tile of the software GL.
constexpr float kMinOpaqueArea = 64 * 64;
}  // namespace

std::unordered_set<std::string>& reportedMissingFrames() {
  static std::unordered_set<std::string> names;
  return names;
}

const SpriteRegion* DrawContext::region(std::string_view name) {
  const SpriteRegion* r = sprites.find(name);
  if (!r && reportedMissingFrames().emplace(name).second)
    logError("sprite frame '" + std::string(name) + "' is not in the sprite atlas");
  return r;
}

const SpriteRegion* DrawContext::region(std::string_view name, std::string_view variant) {
  if (variant.empty()) return region(name);
  if (const SpriteRegion* r = sprites.findLook(name, variant, variantKey_)) return r;
  return region(name);
}

bool DrawContext::offScreen(const Vec2 c[4]) const {
  auto all = [&](auto pred) { return pred(c[0]) && pred(c[1]) && pred(c[2]) && pred(c[3]); };
  return all([](Vec2 p) { return p.x < 0; }) || all([](Vec2 p) { return p.y < 0; }) ||
         all([&](Vec2 p) { return p.x > width; }) || all([&](Vec2 p) { return p.y > height; });
}

void DrawContext::drawRegion(const SpriteRegion& r, const Affine2& toScreen, Color color, const UiRect& uv) {
  if (r.page < 0 || r.page >= static_cast<int>(pages.size())) return;
  // The part's rows that are opaque all across go without blending, the rest blended; only where
  // the opaque piece is large: each piece of another blend mode may cost a draw call.
  const float top = uv.y * r.height, bottom = top + uv.h * r.height;
  float solidTop = bottom, solidBottom = bottom;
  if (unblendOpaqueRows && color.a >= 1) {
    // Cut halfway into the texel rows: a cut on a texel edge could land on a pixel centre and
    // pick the neighbouring texel there, where the whole part picks the other.
    solidTop = std::clamp(r.solidTop + 0.5f, top, bottom);
    solidBottom = std::clamp(r.solidBottom - 0.5f, solidTop, bottom);
    const float pixelArea = std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c);
    if ((solidBottom - solidTop) * r.width * uv.w * pixelArea < kMinOpaqueArea)
      solidTop = solidBottom = bottom;
  }
  const float cuts[4] = {top, solidTop, solidBottom, bottom};
  for (int i = 0; i < 3; ++i)
    if (cuts[i + 1] > cuts[i]) drawRows(r, toScreen, color, uv, cuts[i], cuts[i + 1], i == 1);
}

void DrawContext::drawRows(const SpriteRegion& r, const Affine2& toScreen, Color color, const UiRect& uv,
                           float top, float bottom, bool opaque) {
  // Corners from the part's own pixel rows, so pieces of one part meet on the same coordinates.
  const float w = r.width * uv.w, partTop = uv.y * r.height;
  const Vec2 corners[4] = {toScreen.apply({0, top - partTop}), toScreen.apply({w, top - partTop}),
                           toScreen.apply({w, bottom - partTop}), toScreen.apply({0, bottom - partTop})};
  if (offScreen(corners)) return;
  const AtlasPage& page = sprites.atlas().pages()[r.page];
  const float u0 = (r.x + uv.x * r.width) / page.width, u1 = u0 + w / page.width;
  const float v0 = (r.y + top) / page.height, v1 = (r.y + bottom) / page.height;
  const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  batch.add(pages[r.page], corners, uvs, color, opaque);
  ++spritesDrawn;
}

void DrawContext::fill(const Vec2 corners[4], Color color) {
  if (offScreen(corners)) return;
  const SpriteRegion* r = sprites.find(SpriteLibrary::kSolidFrame);
  if (!r || r->page >= static_cast<int>(pages.size())) return;
  const AtlasPage& page = sprites.atlas().pages()[r->page];
  // The middle of the white frame, away from its edges.
  const Vec2 uv{(r->x + 1.5f) / page.width, (r->y + 1.5f) / page.height};
  const Vec2 uvs[4] = {uv, uv, uv, uv};
  batch.add(pages[r->page], corners, uvs, color);
}

void DrawContext::drawLayer(const TextImage::Layer& layer, int faceW, int faceH, const Affine2& toScreen,
                            Color color) {
  if (!layer.texture) return;
  // Layers are centred on the face.
  const float x0 = (faceW - layer.width) * 0.5f, y0 = (faceH - layer.height) * 0.5f;
  const float x1 = x0 + layer.width, y1 = y0 + layer.height;
  const Vec2 corners[4] = {toScreen.apply({x0, y0}), toScreen.apply({x1, y0}), toScreen.apply({x1, y1}),
                           toScreen.apply({x0, y1})};
  if (offScreen(corners)) return;
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  batch.add(layer.texture, corners, uvs, color);
}

void DrawContext::drawText(const TextImage& image, const Affine2& toScreen, Color face, Color outline) {
  const int w = image.face.width, h = image.face.height;
  Color glow = outline;
  glow.a *= 0.35f * face.a;
  outline.a *= face.a;
  drawLayer(image.glow, w, h, toScreen, glow);
  drawLayer(image.outline, w, h, toScreen, outline);
  drawLayer(image.face, w, h, toScreen, face);
}

}  // namespace engine
