/*
 * Packs frames into pages along shelves, filled left to right and then downwards, and records by
 * name where each one landed. Frames go in tallest first, so the first frame on a shelf sets its
 * height. Regions refer to pages by index, so build and assign replace both together.
 */
#include "engine/render/sprite_atlas.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <tuple>
#include <utility>

namespace engine {
namespace {
// The longest run of rows whose every pixel is fully opaque.
std::pair<int, int> solidRows(const PixelFrame& f) {
  std::pair<int, int> best{0, 0};
  int start = -1;
  // The extra step at y == height counts as not solid, so a run reaching the last row is closed
  // too. Of equal runs the topmost stays; with none the result is {0, 0}.
  for (int y = 0; y <= f.height; ++y) {
    const auto row = f.pixels.begin() + std::ptrdiff_t(y) * f.width;
    const bool solid = y < f.height && std::all_of(row, row + f.width, [](const Rgba& p) { return p.a == 255; });
    if (solid && start < 0) start = y;
    if (!solid && start >= 0) {
      if (y - start > best.second - best.first) best = {start, y};
      start = -1;
    }
  }
  return best;
}
}  // namespace

void SpriteAtlas::build(const std::vector<PixelFrame>& frames) {
  pages_.clear();
  regions_.clear();
  std::vector<size_t> order(frames.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].height > frames[b].height; });

  int page = -1, shelfX = 0, shelfY = 0, shelfH = 0;
  std::vector<int> usedRows;
  auto newPage = [&](int w, int h) {
    usedRows.push_back(0);
    pages_.push_back({std::max(w, pageWidth_), std::max(h, pageHeight_), {}});
    pages_.back().pixels.assign(size_t(pages_.back().width) * pages_.back().height, Rgba{});
    page = static_cast<int>(pages_.size()) - 1;
    shelfX = shelfY = shelfH = 0;
  };

  for (size_t idx : order) {
    const PixelFrame& f = frames[idx];
    // One rim pixel on each side: an 8 x 4 frame takes 10 x 6, so on a fresh page its region
    // starts at (1, 1) and the next frame's at x = 11.
    const int w = f.width + 2, h = f.height + 2;
    if (page < 0 || w > pages_[page].width || h > pages_[page].height) newPage(w, h);
    AtlasPage* p = &pages_[page];
    if (shelfX + w > p->width) {
      shelfY += shelfH;
      shelfX = shelfH = 0;
    }
    if (shelfY + h > p->height) {
      newPage(w, h);
      // newPage may have reallocated pages_, so the pointer is taken again.
      p = &pages_[page];
    }
    // Copy with the rim: the clamp repeats the edge pixels one step outwards.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sx = std::clamp(x - 1, 0, f.width - 1), sy = std::clamp(y - 1, 0, f.height - 1);
        p->pixels[size_t(shelfY + y) * p->width + shelfX + x] = f.pixels[size_t(sy) * f.width + sx];
      }
    SpriteRegion r;
    r.page = page;
    r.x = shelfX + 1;
    r.y = shelfY + 1;
    r.width = f.width;
    r.height = f.height;
    r.pivotX = f.pivotX;
    r.pivotY = f.pivotY;
    std::copy(std::begin(f.border), std::end(f.border), r.border);
    std::tie(r.solidTop, r.solidBottom) = solidRows(f);
    r.pixelsPerUnit = f.pixelsPerUnit;
    // When a name repeats, emplace keeps the first region; the later frame still takes up room.
    regions_.emplace(f.name, r);
    shelfX += w;
    shelfH = std::max(shelfH, h);
    usedRows[page] = std::max(usedRows[page], shelfY + h);
  }
  // A page keeps only the rows its frames fill: less to upload, copy and keep.
  for (size_t i = 0; i < pages_.size(); ++i) {
    // The width is the row stride and must stay; cutting the tail then leaves the kept rows in
    // place.
    pages_[i].height = usedRows[i];
    pages_[i].pixels.resize(size_t(pages_[i].width) * usedRows[i]);
  }
}

void SpriteAtlas::assign(std::vector<AtlasPage> pages, std::unordered_map<std::string, SpriteRegion> regions) {
  pages_ = std::move(pages);
  regions_ = std::move(regions);
}

// The pointer holds until the next build or assign.
const SpriteRegion* SpriteAtlas::find(std::string_view name) const {
  auto it = regions_.find(std::string(name));
  return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace engine
