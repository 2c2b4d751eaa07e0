#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/cover_grid.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/view.hpp"

namespace engine {

class SpriteRenderer;
class TextMesh;
class ParticleSystem;

// Draws what lives in the world through a view, back to front: sorting layer, then order within
// it, then scene order. Sprites, world text meshes and particle systems take part alike. Rows of
// upright sprites that opaque sprites in front hide wholly are left out.
class WorldPass {
 public:
  // Gathers and orders what the view shows and finds what is hidden; draw() then draws it.
  void prepare(DrawContext& ctx, Engine& engine, const View& view, const SortingLayers& layers);
  void draw(DrawContext& ctx);
  // What the prepared frame's opaque sprites hide (the sky behind them need not be drawn).
  const CoverGrid& cover() const { return cover_; }
  // Only `root` and what lies under it, `unitsHigh` world units over the height of `rect` with
  // `centre` in its middle (a UI object view).
  void drawObject(DrawContext& ctx, const Object& root, Vec2 centre, float unitsHigh, const UiRect& rect,
                  const SortingLayers& layers);
  size_t lastItemCount() const { return items_.size(); }

 private:
  struct Item {
    int layer;
    int order;
    uint32_t seq;
    enum class Kind : uint8_t { Sprite, Text, Particles } kind;
    const void* what;
    // The sprite's rows left to draw, spans_[spanFirst ...]; kWhole: all of it.
    uint32_t spanFirst = 0, spanCount = kWhole;
  };
  static constexpr uint32_t kWhole = UINT32_MAX;
  void add(std::vector<Item>& items, const std::vector<SpriteRenderer*>& sprites,
           const std::vector<TextMesh*>& texts, const std::vector<ParticleSystem*>& particles,
           const SortingLayers& layers);
  static void sort(std::vector<Item>& items);
  void findHidden(DrawContext& ctx);
  void drawItems(DrawContext& ctx, const std::vector<Item>& items, const Affine2& toScreen,
                 float pixelsPerUnit);
  void drawSprite(DrawContext& ctx, const Item& item, const Affine2& worldToScreen);
  // Rows [top, bottom) of the sprite's frame, through `frameToScreen`.
  static void drawRows(DrawContext& ctx, const SpriteRenderer& s, const SpriteRegion& r,
                       const Affine2& frameToScreen, float top, float bottom);
  void drawText(DrawContext& ctx, const TextMesh& t, const Affine2& worldToScreen, float pixelsPerUnit);
  void drawParticles(DrawContext& ctx, const ParticleSystem& p, const Affine2& worldToScreen);

  std::vector<Item> items_;
  std::vector<Item> viewItems_;
  Affine2 toScreen_;
  float pixelsPerUnit_ = 1;
  CoverGrid cover_;
  std::vector<RowSpan> spans_;
  std::vector<RowSpan> frameRows_;  // scratch of drawSprite
};

// World units → output pixels of a view.
Affine2 worldToScreen(const View& view, int width, int height);

}  // namespace engine
