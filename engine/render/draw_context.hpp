#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/quad_batch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/text_cache.hpp"

namespace engine {

// What the drawing passes share for one frame: the output, the batch, the atlas pages and the
// text textures.
class DrawContext {
 public:
  DrawContext(QuadBatch& batch, const SpriteLibrary& sprites, const std::vector<SDL_Texture*>& pages,
              TextCache& text, int width, int height, bool unblendOpaqueRows)
      : batch(batch),
        sprites(sprites),
        pages(pages),
        text(text),
        width(width),
        height(height),
        unblendOpaqueRows(unblendOpaqueRows) {}

  // The frame by name; null (logged once per name) when the atlas has no such frame.
  const SpriteRegion* region(std::string_view name);
  // The look `variant` of the frame (SpriteLibrary::findLook), else `name`.
  const SpriteRegion* region(std::string_view name, std::string_view variant);
  // The part `uv` (0..1 of the frame, y down) of a frame; `toScreen` maps the part's pixels
  // (from its top-left) to output pixels.
  void drawRegion(const SpriteRegion& r, const Affine2& toScreen, Color color,
                  const UiRect& uv = {0, 0, 1, 1});
  // A plain rectangle given by its four corners in output pixels.
  void fill(const Vec2 corners[4], Color color);
  // A string's layers; `toScreen` maps the face's pixels (from its top-left) to output pixels.
  void drawText(const TextImage& image, const Affine2& toScreen, Color face, Color outline);
  // True when the four corners leave the output on one side (nothing of them can show).
  bool offScreen(const Vec2 corners[4]) const;

  QuadBatch& batch;
  const SpriteLibrary& sprites;
  const std::vector<SDL_Texture*>& pages;
  TextCache& text;
  int width, height;
  // Draw the opaque rows of large parts as pieces of their own without blending. Only where the
  // output rasterises pieces exactly as the whole (GL): SDL's software renderer rounds each
  // piece's rectangle on its own and would shift texel rows at the cuts.
  bool unblendOpaqueRows;
  int spritesDrawn = 0;

 private:
  // Frame rows [top, bottom) of the part `uv` (frame pixels from the frame's top).
  void drawRows(const SpriteRegion& r, const Affine2& toScreen, Color color, const UiRect& uv, float top,
                float bottom, bool opaque);
  void drawLayer(const TextImage::Layer& layer, int faceW, int faceH, const Affine2& toScreen, Color color);

  std::string variantKey_;  // reused, so variant look-ups do not allocate per sprite
};

// Names already reported as missing, so a missing frame costs one log line, not one a frame.
std::unordered_set<std::string>& reportedMissingFrames();

}  // namespace engine
