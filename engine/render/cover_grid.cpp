/*
 * Records which stretches of each horizontal band are covered, then reports the rows of a
 * rectangle that are not hidden behind them. reset comes first, as it sizes the bands. Rounding
 * errs towards visible: a band covered only in part of its height counts as open.
 */
#include "engine/render/cover_grid.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void CoverGrid::reset(int width, int height) {
  width_ = width;
  height_ = height;
  // Rounded up, so a partial band at the bottom has an entry too.
  bands_.resize(static_cast<size_t>(std::max(0, (height + kBand - 1) / kBand)));
  for (auto& band : bands_) band.clear();
}

void CoverGrid::cover(const UiRect& r) {
  const float left = std::max(0.0f, r.x), right = std::min(static_cast<float>(width_), r.x + r.w);
  if (right <= left) return;
  // Only bands covered from top to bottom count: if kBand were 16, y from 10 to 50 would give
  // bands 1 and 2, rows 16 to 48.
  const int first = std::max(0, static_cast<int>(std::ceil(r.y / kBand)));
  const int last =
      std::min(static_cast<int>(bands_.size()), static_cast<int>(std::floor((r.y + r.h) / kBand)));
  for (int b = first; b < last; ++b) {
    // Merge with every stretch it meets or touches (neighbouring tiles meet edge to edge).
    std::vector<Stretch>& band = bands_[b];
    // Stretches in a band stay sorted and apart, so visibleRows can test each one alone.
    Stretch merged{left, right};
    auto keep = std::remove_if(band.begin(), band.end(), [&](const Stretch& s) {
      if (s.right < merged.left || s.left > merged.right) return false;
      merged.left = std::min(merged.left, s.left);
      merged.right = std::max(merged.right, s.right);
      return true;
    });
    band.erase(keep, band.end());
    band.insert(std::lower_bound(band.begin(), band.end(), merged,
                                 [](const Stretch& a, const Stretch& b) { return a.left < b.left; }),
                merged);
  }
}

void CoverGrid::visibleRows(const UiRect& r, std::vector<RowSpan>& out) const {
  const float top = std::max(0.0f, r.y), bottom = std::min(static_cast<float>(height_), r.y + r.h);
  const float left = std::max(0.0f, r.x), right = std::min(static_cast<float>(width_), r.x + r.w);
  if (bottom <= top) return;
  const size_t first = out.size();
  for (int b = static_cast<int>(top) / kBand; b * kBand < bottom && b < static_cast<int>(bands_.size());
       ++b) {
    const bool hidden =
        right > left && std::any_of(bands_[b].begin(), bands_[b].end(),
                                    [&](const Stretch& s) { return s.left <= left && s.right >= right; });
    if (hidden) continue;
    const float y0 = std::max(top, static_cast<float>(b * kBand));
    const float y1 = std::min(bottom, static_cast<float>((b + 1) * kBand));
    // Adjoining open bands become one span; comparing with `first` leaves spans the caller already
    // had in `out` unchanged.
    if (out.size() > first && out.back().bottom == y0)
      out.back().bottom = y1;
    else
      out.push_back({y0, y1});
  }
}

}  // namespace engine
