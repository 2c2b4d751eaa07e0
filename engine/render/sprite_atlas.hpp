#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/pixel_art.hpp"

namespace engine {

// Where a frame lies in the atlas, with what the renderer needs to place it.
struct SpriteRegion {
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the page
  float pivotX = 0, pivotY = 0;              // pixels from the frame's top-left
  int border[4] = {0, 0, 0, 0};              // left, top, right, bottom
  // The longest run of rows [solidTop, solidBottom) opaque all across: what it hides behind it.
  int solidTop = 0, solidBottom = 0;
  float pixelsPerUnit = 16;
};

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // row-major
};

// Frames packed onto a few pages (shelves, tallest first). Each frame gets a one-pixel rim
// copied from its own edge, so neighbours never bleed in when scaled. A 2048 x 1024 page holds
// the whole game's art, so a level's sprites batch into one draw; every phone GPU takes that size.
// A page is cut to the rows its frames fill.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(int pageWidth = 2048, int pageHeight = 1024) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

  void build(const std::vector<PixelFrame>& frames);
  // Takes an atlas built before (a sprite pack's).
  void assign(std::vector<AtlasPage> pages, std::unordered_map<std::string, SpriteRegion> regions);
  const SpriteRegion* find(std::string_view name) const;
  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::unordered_map<std::string, SpriteRegion>& regions() const { return regions_; }
  size_t size() const { return regions_.size(); }

 private:
  int pageWidth_, pageHeight_;
  std::vector<AtlasPage> pages_;
  std::unordered_map<std::string, SpriteRegion> regions_;
};

}  // namespace engine
