#include "engine/render/world_pass.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"

namespace engine {

Affine2 worldToScreen(const View& view, int width, int height) {
  const float k = static_cast<float>(height) / (2 * view.halfHeight);
  return {k, 0, 0, -k, width * 0.5f - view.center.x * k, height * 0.5f + view.center.y * k};
}

void WorldPass::draw(DrawContext& ctx, Engine& engine, const View& view, const SortingLayers& layers) {
  items_.clear();
  uint32_t seq = 0;
  for (SpriteRenderer* s : engine.findObjectsOfType<SpriteRenderer>()) {
    if (!s->isActiveAndEnabled() || s->sprite.empty() || s->color.a <= 0) continue;
    items_.push_back({layers.index(s->sortingLayer), s->sortingOrder, seq++, Item::Kind::Sprite, s});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  const Affine2 toScreen = worldToScreen(view, ctx.width, ctx.height);
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::Sprite: drawSprite(ctx, *static_cast<const SpriteRenderer*>(item.what), toScreen); break;
    }
  }
}

void WorldPass::drawSprite(DrawContext& ctx, const SpriteRenderer& s, const Affine2& toScreen) {
  const SpriteRegion* r = ctx.region(s.sprite);
  if (!r) return;
  // Frame pixels (y down from the top-left) → the object's local units around the pivot,
  // mirrored about the pivot by the flips.
  const float unit = 1.0f / r->pixelsPerUnit;
  const float fx = s.flipX ? -1.0f : 1.0f, fy = s.flipY ? -1.0f : 1.0f;
  const Affine2 pixelToLocal{unit * fx, 0, 0, -unit * fy, -r->pivotX * unit * fx, r->pivotY * unit * fy};
  ctx.drawRegion(*r, toScreen * s.object().localToWorld() * pixelToLocal, s.color);
}

}  // namespace engine
