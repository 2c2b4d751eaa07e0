#include "engine/render/world_pass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/ui/text_mesh.hpp"

namespace engine {
namespace {
// World text is drawn at one of these pixel sizes and scaled to the exact size, so a number that
// grows as it rises does not open a font per frame.
float textRasterSize(float pixels) {
  static constexpr float kSizes[] = {8,  10, 12, 14, 16, 20, 24,  28,  32,
                                     40, 48, 56, 64, 80, 96, 128, 160, 200};
  for (float s : kSizes)
    if (s >= pixels) return s;
  return kSizes[std::size(kSizes) - 1];
}

// Frame pixels (y down from the top-left) → output pixels: the object's local units around the
// pivot, mirrored about the pivot by the flips.
Affine2 frameToScreen(const SpriteRenderer& s, const SpriteRegion& r, const Affine2& toScreen) {
  const float unit = 1.0f / r.pixelsPerUnit;
  const float fx = s.flipX ? -1.0f : 1.0f, fy = s.flipY ? -1.0f : 1.0f;
  const Affine2 pixelToLocal{unit * fx, 0, 0, -unit * fy, -r.pivotX * unit * fx, r.pivotY * unit * fy};
  return toScreen * s.object().localToWorld() * pixelToLocal;
}

bool upright(const Affine2& m) { return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f; }

// Output pixels of the frame's rows [top, bottom), for an upright mapping.
UiRect rowsOnScreen(const Affine2& m, float width, float top, float bottom) {
  const Vec2 p = m.apply({0, top}), q = m.apply({width, bottom});
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
}
}  // namespace

Affine2 worldToScreen(const View& view, int width, int height) {
  const float k = static_cast<float>(height) / (2 * view.halfHeight);
  return {k, 0, 0, -k, width * 0.5f - view.center.x * k, height * 0.5f + view.center.y * k};
}

void WorldPass::prepare(DrawContext& ctx, Engine& engine, const View& view, const SortingLayers& layers) {
  items_.clear();
  add(items_, engine.findObjectsOfType<SpriteRenderer>(), engine.findObjectsOfType<TextMesh>(),
      engine.findObjectsOfType<ParticleSystem>(), layers);
  sort(items_);
  toScreen_ = worldToScreen(view, ctx.width, ctx.height);
  pixelsPerUnit_ = static_cast<float>(ctx.height) / (2 * view.halfHeight);
  findHidden(ctx);
}

void WorldPass::draw(DrawContext& ctx) { drawItems(ctx, items_, toScreen_, pixelsPerUnit_); }

void WorldPass::findHidden(DrawContext& ctx) {
  cover_.reset(ctx.width, ctx.height);
  spans_.clear();
  // Front to back, so the grid holds only what lies in front of the sprite at hand.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->kind != Item::Kind::Sprite) continue;
    const auto& s = *static_cast<const SpriteRenderer*>(it->what);
    const SpriteRegion* r = ctx.region(s.sprite, s.variant);
    // A picture scrolled up or down moves its rows; one scrolled sideways keeps them.
    if (!r || s.textureOffset.y != 0) continue;
    const Affine2 m = frameToScreen(s, *r, toScreen_);
    if (!upright(m)) continue;  // turned: drawn whole, hides nothing
    const auto w = static_cast<float>(r->width);
    it->spanFirst = static_cast<uint32_t>(spans_.size());
    cover_.visibleRows(rowsOnScreen(m, w, 0, static_cast<float>(r->height)), spans_);
    it->spanCount = static_cast<uint32_t>(spans_.size()) - it->spanFirst;
    if (s.color.a >= 1 && r->solidBottom > r->solidTop)
      cover_.cover(rowsOnScreen(m, w, static_cast<float>(r->solidTop), static_cast<float>(r->solidBottom)));
  }
}

void WorldPass::drawObject(DrawContext& ctx, const Object& root, Vec2 centre, float unitsHigh,
                           const UiRect& rect, const SortingLayers& layers) {
  if (unitsHigh <= 0 || rect.h <= 0) return;
  viewItems_.clear();
  add(viewItems_, root.getComponentsInChildren<SpriteRenderer>(), root.getComponentsInChildren<TextMesh>(),
      root.getComponentsInChildren<ParticleSystem>(), layers);
  const float k = rect.h / unitsHigh;
  const Affine2 toScreen{
      k, 0, 0, -k, rect.x + rect.w * 0.5f - centre.x * k, rect.y + rect.h * 0.5f + centre.y * k};
  sort(viewItems_);
  drawItems(ctx, viewItems_, toScreen, k);
}

void WorldPass::add(std::vector<Item>& items, const std::vector<SpriteRenderer*>& sprites,
                    const std::vector<TextMesh*>& texts, const std::vector<ParticleSystem*>& particles,
                    const SortingLayers& layers) {
  uint32_t seq = 0;
  for (SpriteRenderer* s : sprites) {
    if (!s->isActiveAndEnabled() || s->sprite.empty() || s->color.a <= 0) continue;
    items.push_back({layers.index(s->sortingLayer), s->sortingOrder, seq++, Item::Kind::Sprite, s});
  }
  for (TextMesh* t : texts) {
    if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0 || t->isOnCanvas()) continue;
    items.push_back({layers.index(t->sortingLayer), t->sortingOrder, seq++, Item::Kind::Text, t});
  }
  for (ParticleSystem* p : particles) {
    if (!p->isActiveAndEnabled() || p->particleCount() == 0) continue;
    items.push_back({layers.index(p->sortingLayer), p->sortingOrder, seq++, Item::Kind::Particles, p});
  }
}

void WorldPass::sort(std::vector<Item>& items) {
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
}

void WorldPass::drawItems(DrawContext& ctx, const std::vector<Item>& items, const Affine2& toScreen,
                          float pixelsPerUnit) {
  for (const Item& item : items) {
    switch (item.kind) {
      case Item::Kind::Sprite:
        drawSprite(ctx, item, toScreen);
        break;
      case Item::Kind::Text:
        drawText(ctx, *static_cast<const TextMesh*>(item.what), toScreen, pixelsPerUnit);
        break;
      case Item::Kind::Particles:
        drawParticles(ctx, *static_cast<const ParticleSystem*>(item.what), toScreen);
        break;
    }
  }
}

void WorldPass::drawSprite(DrawContext& ctx, const Item& item, const Affine2& toScreen) {
  const auto& s = *static_cast<const SpriteRenderer*>(item.what);
  const SpriteRegion* r = ctx.region(s.sprite, s.variant);
  if (!r) return;
  const Affine2 m = frameToScreen(s, *r, toScreen);
  const auto height = static_cast<float>(r->height);
  if (item.spanCount == kWhole) {
    drawRows(ctx, s, *r, m, 0, height);
    return;
  }
  // Only the rows left visible: output rows back to frame rows (y' = d * y + ty when upright),
  // widened to whole frame rows so every piece samples its texels as the whole sprite would, and
  // merged where the widening made them meet (a row drawn twice would blend twice).
  frameRows_.clear();
  for (uint32_t i = item.spanFirst; i < item.spanFirst + item.spanCount; ++i) {
    float top = (spans_[i].top - m.ty) / m.d, bottom = (spans_[i].bottom - m.ty) / m.d;
    if (top > bottom) std::swap(top, bottom);
    frameRows_.push_back({std::max(std::floor(top), 0.0f), std::min(std::ceil(bottom), height)});
  }
  std::sort(frameRows_.begin(), frameRows_.end(),
            [](const RowSpan& a, const RowSpan& b) { return a.top < b.top; });
  for (size_t i = 0; i < frameRows_.size(); ++i) {
    RowSpan rows = frameRows_[i];
    while (i + 1 < frameRows_.size() && frameRows_[i + 1].top <= rows.bottom)
      rows.bottom = std::max(rows.bottom, frameRows_[++i].bottom);
    drawRows(ctx, s, *r, m, rows.top, rows.bottom);
  }
}

void WorldPass::drawRows(DrawContext& ctx, const SpriteRenderer& s, const SpriteRegion& r, const Affine2& m,
                         float top, float bottom) {
  if (bottom <= top) return;
  // A scrolled picture wraps around inside its rectangle: the point at u shows the frame at
  // u + offset (x right; y up as the offset is given), drawn as up to four pieces.
  const Vec2 offset = s.textureOffset;
  const float ox = offset.x - std::floor(offset.x);
  const float oy = -offset.y - std::floor(-offset.y);
  const float cutX[3] = {0, 1 - ox, 1}, cutY[3] = {0, 1 - oy, 1};
  const auto w = static_cast<float>(r.width), h = static_cast<float>(r.height);
  for (int j = 0; j < 2; ++j) {
    // This piece's rows of the rectangle, cut to [top, bottom).
    const float y0 = std::max(cutY[j] * h, top), y1 = std::min(cutY[j + 1] * h, bottom);
    if (y1 <= y0) continue;
    for (int i = 0; i < 2; ++i) {
      const float pieceW = cutX[i + 1] - cutX[i];
      if (pieceW <= 0) continue;
      const float v = (j == 0 ? oy : 0) + (y0 - cutY[j] * h) / h;
      const UiRect uv{i == 0 ? ox : 0, v, pieceW, (y1 - y0) / h};
      ctx.drawRegion(r, m * Affine2{1, 0, 0, 1, cutX[i] * w, y0}, s.color, uv);
    }
  }
}

void WorldPass::drawText(DrawContext& ctx, const TextMesh& t, const Affine2& toScreen, float pixelsPerUnit) {
  const Vec2 scale = t.object().lossyScale();
  // fontSize 10 is one world unit per line.
  const float wanted = t.fontSize * 0.1f * pixelsPerUnit * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if (wanted < 1) return;
  TextLook look;
  look.size = textRasterSize(wanted);
  look.bold = t.bold;
  look.faceDilate = t.faceDilate;
  look.outlineWidth = t.outlineWidth;
  look.outlineSoftness = t.outlineSoftness;
  look.align = t.align;
  const TextImage* img = ctx.text.get(t.text, look);
  if (!img) return;
  // Face pixels → local units: the raster is `look.size` pixels per line of fontSize/10 units.
  const float unit = t.fontSize * 0.1f / look.size;
  const float w = img->face.width * unit, h = img->face.height * unit;
  const float x0 = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Center ? -w * 0.5f : -w;
  const float y0 = t.valign == TextVAlign::Top ? 0 : t.valign == TextVAlign::Middle ? h * 0.5f : h;
  const Affine2 faceToLocal{unit, 0, 0, -unit, x0, y0};
  ctx.drawText(*img, toScreen * t.object().localToWorld() * faceToLocal, t.color, t.outlineColor);
}

void WorldPass::drawParticles(DrawContext& ctx, const ParticleSystem& ps, const Affine2& toScreen) {
  const SpriteRegion* r = ps.sprite.empty() ? nullptr : ctx.region(ps.sprite);
  const Affine2 toWorld = ps.particleToWorld();
  for (const Particle& p : ps.particles()) {
    const Vec2 c = toWorld.apply(p.position);
    const float half = p.size * 0.5f;
    if (r) {
      // The frame stretched over the particle's square, centred on it.
      const Affine2 pixelToWorld{p.size / r->width, 0, 0, -p.size / r->height, c.x - half, c.y + half};
      ctx.drawRegion(*r, toScreen * pixelToWorld, p.color);
    } else {
      const Vec2 corners[4] = {
          toScreen.apply({c.x - half, c.y + half}), toScreen.apply({c.x + half, c.y + half}),
          toScreen.apply({c.x + half, c.y - half}), toScreen.apply({c.x - half, c.y - half})};
      ctx.fill(corners, p.color);
    }
  }
}

}  // namespace engine
