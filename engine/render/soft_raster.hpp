#pragma once
#include <SDL.h>

namespace engine {

// 32-bit pixels to draw into: ARGB8888, or XRGB8888 whose top byte is not shown.
struct SoftTarget {
  Uint32* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // pixels from one row to the next
  SDL_Rect clip{0, 0, 0, 0};
};

// The target of `surface` when its pixels are laid out as above; pixels stay null otherwise.
// The surface must be locked (when it needs it) while the target is drawn into.
SoftTarget softTargetOf(SDL_Surface* surface);

// Draws one quad on the CPU as a GL draws it with nearest sampling. A pixel belongs to the quad
// when its centre lies inside it (left and top edges in, right and bottom out, so quads that share
// an edge share no pixel); it takes the texel under that centre times the quad's colour, blended
// by alpha, or copied when `opaque`. Corners go top-left, top-right, bottom-right, bottom-left and
// form a parallelogram (a rectangle through an affine map, as every quad of the engine is); their
// colours are taken as one, the first. `texture` is ARGB8888; null fills with the colour.
void rasteriseQuad(const SoftTarget& target, const SDL_Surface* texture, const SDL_Vertex corners[4],
                   bool opaque);

}  // namespace engine
