#include "engine/render/soft_raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {
constexpr Uint32 kAlpha = 0xFF000000u;

// x / 255 rounded, for x up to 255 * 255 in each 16-bit lane of 0x00FF00FF-masked words.
inline Uint32 div255Lanes(Uint32 x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Straight alpha: out = src * a + dst * (1 - a), the output's alpha src.a + dst.a * (1 - a).
inline Uint32 blend(Uint32 src, Uint32 dst, Uint32 a) {
  src |= kAlpha;  // so the alpha lane comes out as a + dst.a * (1 - a)
  const Uint32 na = 255 - a;
  const Uint32 rb = div255Lanes((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na);
  const Uint32 ag = div255Lanes(((src >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * na);
  return rb | (ag << 8);
}

struct Tint {
  Uint32 a, r, g, b;
};

inline Uint32 modulate(Uint32 p, const Tint& t) {
  auto ch = [](Uint32 v, Uint32 m) {
    const Uint32 x = v * m + 128;
    return (x + (x >> 8)) >> 8;
  };
  return ch(p >> 24, t.a) << 24 | ch((p >> 16) & 255, t.r) << 16 | ch((p >> 8) & 255, t.g) << 8 |
         ch(p & 255, t.b);
}

// `v` as an int in [lo, hi]; NaN gives lo. A quad far off the output or degenerate stays safe.
int within(double v, int lo, int hi) {
  if (!(v > lo)) return lo;
  return v < hi ? static_cast<int>(v) : hi;
}

struct Texels {
  const Uint32* pixels;
  int width, height, pitch;
  const Uint32* row(double v) const {
    return pixels + static_cast<ptrdiff_t>(within(std::floor(v), 0, height - 1)) * pitch;
  }
  Uint32 at(double u, double v) const { return row(v)[within(std::floor(u), 0, width - 1)]; }
};

// Pixels [lo, hi) of a row where 0 <= s0 + ds * x < 1, narrowed into lo and hi.
void narrow(double s0, double ds, int& lo, int& hi) {
  const int from = lo, to = hi;
  if (ds > 0) {
    lo = std::max(lo, within(std::ceil(-s0 / ds), from, to));
    hi = std::min(hi, within(std::ceil((1 - s0) / ds), from, to));
  } else if (ds < 0) {
    lo = std::max(lo, within(std::floor((1 - s0) / ds) + 1, from, to));
    hi = std::min(hi, within(std::floor(-s0 / ds) + 1, from, to));
  } else if (!(s0 >= 0 && s0 < 1)) {
    hi = lo;
  }
}

// First pixel in [lo, hi] whose centre lies at or past `edge`.
int firstCentreFrom(double edge, int lo, int hi) { return within(std::ceil(edge - 0.5), lo, hi); }

// `n` pixels from `d` take texel `p`: one test of its alpha for the whole run.
template <bool kModulate, bool kOpaque>
inline void putRun(Uint32* d, int n, Uint32 p, const Tint& t) {
  if constexpr (kModulate) p = modulate(p, t);
  if constexpr (kOpaque) {
    std::fill_n(d, n, p | kAlpha);
  } else {
    const Uint32 a = p >> 24;
    if (a == 255)
      std::fill_n(d, n, p);
    else if (a != 0)
      for (int i = 0; i < n; ++i) d[i] = blend(p, d[i], a);
  }
}

// A row of an upright quad reads the same texel columns on every row: pixels that share a
// column, as the pixels of a magnified picture do, are drawn as one run.
struct ColumnRun {
  int column, pixels;
};

// Upright on the output and in the texture: each row reads one texel row, in runs of columns.
template <bool kModulate, bool kOpaque>
void drawUpright(const SoftTarget& target, const Texels& tex, const SDL_Vertex v[4], const Tint& tint) {
  const double x0 = v[0].position.x, x1 = v[1].position.x, y0 = v[0].position.y, y1 = v[3].position.y;
  if (!(std::fabs(x1 - x0) > 0 && std::fabs(y1 - y0) > 0)) return;
  const SDL_Rect& c = target.clip;
  const int xa = firstCentreFrom(std::min(x0, x1), c.x, c.x + c.w),
            xb = firstCentreFrom(std::max(x0, x1), c.x, c.x + c.w);
  const int ya = firstCentreFrom(std::min(y0, y1), c.y, c.y + c.h),
            yb = firstCentreFrom(std::max(y0, y1), c.y, c.y + c.h);
  if (xa >= xb || ya >= yb) return;
  const double u0 = v[0].tex_coord.x * tex.width, du = (v[1].tex_coord.x * tex.width - u0) / (x1 - x0);
  const double t0 = v[0].tex_coord.y * tex.height, dt = (v[3].tex_coord.y * tex.height - t0) / (y1 - y0);
  // Texel columns in 32.32 fixed point: exact enough over any row, and one add a pixel.
  constexpr double kOne = 4294967296.0;
  const double uFirst = u0 + (xa + 0.5 - x0) * du;
  if (!(std::fabs(uFirst) < 1e6 && std::fabs(du) < 1e6)) return;  // texture coordinates past any atlas
  const int64_t uStep = std::llround(du * kOne), lastCol = tex.width - 1;
  thread_local std::vector<ColumnRun> runs;
  runs.clear();
  int64_t u = std::llround(uFirst * kOne);
  for (int x = xa; x < xb; ++x, u += uStep) {
    const int col = static_cast<int>(std::clamp<int64_t>(u >> 32, 0, lastCol));
    if (!runs.empty() && runs.back().column == col)
      ++runs.back().pixels;
    else
      runs.push_back({col, 1});
  }
  for (int y = ya; y < yb; ++y) {
    const Uint32* src = tex.row(t0 + (y + 0.5 - y0) * dt);
    Uint32* d = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + xa;
    for (const ColumnRun& r : runs) {
      putRun<kModulate, kOpaque>(d, r.pixels, src[r.column], tint);
      d += r.pixels;
    }
  }
}

// Any parallelogram: each pixel centre is mapped back into the quad and its texture.
template <bool kModulate, bool kOpaque>
void drawTurned(const SoftTarget& target, const Texels& tex, const SDL_Vertex v[4], const Tint& tint) {
  const double px = v[0].position.x, py = v[0].position.y;
  const double e1x = v[1].position.x - px, e1y = v[1].position.y - py;
  const double e2x = v[3].position.x - px, e2y = v[3].position.y - py;
  const double det = e1x * e2y - e1y * e2x;
  if (!(std::fabs(det) >= 1e-9)) return;
  double minY = py, maxY = py;
  for (int i = 1; i < 4; ++i) {
    minY = std::min<double>(minY, v[i].position.y);
    maxY = std::max<double>(maxY, v[i].position.y);
  }
  const SDL_Rect& c = target.clip;
  const int ya = firstCentreFrom(minY, c.y, c.y + c.h), yb = firstCentreFrom(maxY, c.y, c.y + c.h);
  // s runs along the top edge, t down the left one; texel coordinates are linear in both.
  const double dsdx = e2y / det, dtdx = -e1y / det;
  const double u0 = v[0].tex_coord.x * tex.width, v0 = v[0].tex_coord.y * tex.height;
  const double us = v[1].tex_coord.x * tex.width - u0, vs = v[1].tex_coord.y * tex.height - v0;
  const double ut = v[3].tex_coord.x * tex.width - u0, vt = v[3].tex_coord.y * tex.height - v0;
  for (int y = ya; y < yb; ++y) {
    const double dx = 0.5 - px, dy = y + 0.5 - py;
    const double s0 = (dx * e2y - dy * e2x) / det, t0 = (e1x * dy - e1y * dx) / det;
    int lo = c.x, hi = c.x + c.w;
    narrow(s0, dsdx, lo, hi);
    narrow(t0, dtdx, lo, hi);
    Uint32* dst = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
    for (int x = lo; x < hi; ++x) {
      const double s = s0 + dsdx * x, t = t0 + dtdx * x;
      putRun<kModulate, kOpaque>(dst + x, 1, tex.at(u0 + s * us + t * ut, v0 + s * vs + t * vt), tint);
    }
  }
}

template <bool kModulate, bool kOpaque>
void draw(const SoftTarget& target, const Texels& tex, const SDL_Vertex v[4], const Tint& tint) {
  const bool upright = v[0].position.y == v[1].position.y && v[0].position.x == v[3].position.x &&
                       v[0].tex_coord.y == v[1].tex_coord.y && v[0].tex_coord.x == v[3].tex_coord.x;
  if (upright)
    drawUpright<kModulate, kOpaque>(target, tex, v, tint);
  else
    drawTurned<kModulate, kOpaque>(target, tex, v, tint);
}
}  // namespace

SoftTarget softTargetOf(SDL_Surface* surface) {
  SoftTarget t;
  if (!surface || (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                   surface->format->format != SDL_PIXELFORMAT_RGB888))
    return t;
  t.pixels = static_cast<Uint32*>(surface->pixels);
  t.width = surface->w;
  t.height = surface->h;
  t.pitch = surface->pitch / 4;
  t.clip = {0, 0, surface->w, surface->h};
  return t;
}

void rasteriseQuad(const SoftTarget& target, const SDL_Surface* texture, const SDL_Vertex corners[4],
                   bool opaque) {
  if (!target.pixels) return;
  static const Uint32 kWhite = 0xFFFFFFFFu;
  const Texels tex = texture ? Texels{static_cast<const Uint32*>(texture->pixels), texture->w, texture->h,
                                      texture->pitch / 4}
                             : Texels{&kWhite, 1, 1, 1};
  if (tex.width <= 0 || tex.height <= 0) return;
  const SDL_Color c = corners[0].color;
  const Tint tint{c.a, c.r, c.g, c.b};
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (plain && opaque)
    draw<false, true>(target, tex, corners, tint);
  else if (plain)
    draw<false, false>(target, tex, corners, tint);
  else if (opaque)
    draw<true, true>(target, tex, corners, tint);
  else
    draw<true, false>(target, tex, corners, tint);
}

}  // namespace engine
