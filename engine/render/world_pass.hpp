#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/view.hpp"

namespace engine {

class SpriteRenderer;
class TextMesh;
class ParticleSystem;

// Draws what lives in the world through a view, back to front: sorting layer, then order within
// it, then scene order. Sprites, world text meshes and particle systems take part alike.
class WorldPass {
 public:
  void draw(DrawContext& ctx, Engine& engine, const View& view, const SortingLayers& layers);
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
  };
  void add(std::vector<Item>& items, const std::vector<SpriteRenderer*>& sprites, const std::vector<TextMesh*>& texts,
           const std::vector<ParticleSystem*>& particles, const SortingLayers& layers);
  void drawItems(DrawContext& ctx, std::vector<Item>& items, const Affine2& toScreen, float pixelsPerUnit);
  void drawSprite(DrawContext& ctx, const SpriteRenderer& s, const Affine2& worldToScreen);
  void drawText(DrawContext& ctx, const TextMesh& t, const Affine2& worldToScreen, float pixelsPerUnit);
  void drawParticles(DrawContext& ctx, const ParticleSystem& p, const Affine2& worldToScreen);

  std::vector<Item> items_;
  std::vector<Item> viewItems_;
};

// World units → output pixels of a view.
Affine2 worldToScreen(const View& view, int width, int height);

}  // namespace engine
