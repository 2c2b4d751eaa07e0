#pragma once
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Rows [top, bottom) of output pixels.
struct RowSpan {
  float top = 0, bottom = 0;
};

// The output in bands of kBand pixel rows, each holding the stretches of it that opaque pictures
// in front hide wholly. Pictures behind are then drawn without their hidden rows: a software GL
// pays for every pixel it shades, and the world's backdrops lie three deep.
class CoverGrid {
 public:
  static constexpr int kBand = 1;  // output pixel rows: exact, and still cheap next to shading them

  void reset(int width, int height);
  // Records `r` (output pixels) as hidden in the bands it spans from top to bottom.
  void cover(const UiRect& r);
  // The rows of `r` not hidden all across its width on the output, merged into spans and
  // appended to `out`.
  void visibleRows(const UiRect& r, std::vector<RowSpan>& out) const;

 private:
  struct Stretch {
    float left, right;
  };
  int width_ = 0, height_ = 0;
  std::vector<std::vector<Stretch>> bands_;  // each sorted, apart and not touching
};

}  // namespace engine
