/*
 * Queues quads in runs of one texture and blend mode, then draws the runs in order on flush,
 * through SDL's geometry call or the engine's own rasteriser. Quad q owns boxes_[q] and the four
 * vertices from 4 * q, so both lists must grow and be cleared together. Changing the target or
 * clip flushes first, because queued quads belong to the old state. Quads added last stay queued
 * until a flush.
 */
#include "engine/render/quad_batch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.hpp"

namespace engine {
namespace {
// How many runs back a quad may move: enough for the layers of a frame, bounded so adding a
// quad stays cheap.
constexpr size_t kLookBack = 16;

// Strict comparisons: spans that only touch, such as 0..10 and 10..20, do not overlap, so
// adjoining tiles can share a run.
bool intersect(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }
}  // namespace

SDL_Color toSdlColor(Color c) {
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, cut to 255.
  auto byte = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void QuadBatch::resetStats(int outputW, int outputH) {
  drawCalls_ = 0;
  covered_ = 0;
  // At least 1, so outputsCovered never divides by zero.
  outputW_ = std::max(outputW, 1);
  outputH_ = std::max(outputH, 1);
}

void QuadBatch::add(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                    bool opaque) {
  if (color.a <= 0) return;
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  double twiceArea = 0;
  for (int i = 0; i < 4; ++i) {
    b = {std::min(b.x0, corners[i].x), std::min(b.y0, corners[i].y), std::max(b.x1, corners[i].x),
         std::max(b.y1, corners[i].y)};
    const Vec2& n = corners[(i + 1) % 4];
    // Shoelace sum: twice the signed area, negative for a mirrored quad, hence the fabs below.
    twiceArea += double(corners[i].x) * n.y - double(n.x) * corners[i].y;
  }
  // The quad's share of its box, times the box cut to the output.
  const double box = double(b.x1 - b.x0) * (b.y1 - b.y0);
  // A box without area is skipped, as it would divide by zero. A diamond filling half of a 10 by
  // 10 box inside the output adds 0.5 * 10 * 10 = 50 pixels.
  if (box > 0)
    covered_ += std::fabs(twiceArea) * 0.5 / box *
                std::max(0.0f, std::min(b.x1, float(outputW_)) - std::max(b.x0, 0.0f)) *
                std::max(0.0f, std::min(b.y1, float(outputH_)) - std::max(b.y0, 0.0f));

  // The latest run of the same kind that nothing queued after it overlaps with this quad.
  Run* target = nullptr;
  for (size_t back = 0; back < std::min(runsUsed_, kLookBack); ++back) {
    Run& run = runs_[runsUsed_ - 1 - back];
    if (run.texture == texture && run.opaque == opaque) {
      target = &run;
      break;
    }
    // Joining a run further back would draw this quad beneath one it should cover. The kind is
    // tested first, since quads within a run keep their order.
    if (overlaps(run, b)) break;
  }
  if (!target) {
    if (runsUsed_ == runs_.size()) runs_.emplace_back();
    // The pointer is taken after emplace_back, which may move the runs.
    target = &runs_[runsUsed_++];
    target->texture = texture;
    target->opaque = opaque;
    target->bounds = b;
    target->quads.clear();
  }
  target->bounds = {std::min(target->bounds.x0, b.x0), std::min(target->bounds.y0, b.y0),
                    std::max(target->bounds.x1, b.x1), std::max(target->bounds.y1, b.y1)};
  target->quads.push_back(static_cast<int>(boxes_.size()));
  boxes_.push_back(b);
  const SDL_Color c = toSdlColor(color);
  for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, c, {uvs[i].x, uvs[i].y}});
}

// The run's bounds rule out most work before its quads are tested. Boxes are upright, so a rotated
// quad may count as overlapping when it is not; that costs a run, not a wrong picture.
bool QuadBatch::overlaps(const Run& run, const Box& b) const {
  auto hit = [&](const Box& a) {
    return intersect(a.x0, a.x1, b.x0, b.x1) && intersect(a.y0, a.y1, b.y0, b.y1);
  };
  if (!hit(run.bounds)) return false;
  return std::any_of(run.quads.begin(), run.quads.end(), [&](int q) { return hit(boxes_[q]); });
}

bool QuadBatch::setTarget(SDL_Surface* surface) {
  flush();
  // Replaces the whole target, its clip included, so a clip for this surface must be set
  // afterwards.
  target_ = softTargetOf(surface);
  surface_ = target_.pixels ? surface : nullptr;
  return surface_ || !surface;
}

void QuadBatch::setClip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(renderer_, clip);
  if (!surface_) return;
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  // SDL_IntersectRect writes the cut clip itself; the line below handles no clip (whole surface)
  // and no overlap (an empty rectangle, so nothing is drawn).
  if (!clip || !SDL_IntersectRect(clip, &whole, &target_.clip))
    target_.clip = clip ? SDL_Rect{0, 0, 0, 0} : whole;
}

void QuadBatch::flush() {
  if (surface_ && runsUsed_ > 0) {
    SDL_RenderFlush(renderer_);
    const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
    // Read again after locking, which may change where the pixels are.
    target_.pixels = static_cast<Uint32*>(surface_->pixels);
    for (size_t i = 0; i < runsUsed_; ++i) rasterise(runs_[i]);
    if (locked) SDL_UnlockSurface(surface_);
  } else {
    for (size_t i = 0; i < runsUsed_; ++i) draw(runs_[i]);
  }
  runsUsed_ = 0;
  vertices_.clear();
  boxes_.clear();
}

void QuadBatch::rasterise(const Run& run) {
  const SDL_Surface* texels = texturePixels(run.texture);
  if (run.texture && !texels) return;  // made before the renderer was software: nothing to read
  for (int q : run.quads) rasteriseQuad(target_, texels, &vertices_[4 * static_cast<size_t>(q)], run.opaque);
  ++drawCalls_;
}

void QuadBatch::draw(const Run& run) {
  runVertices_.clear();
  runIndices_.clear();
  for (int q : run.quads) {
    const int base = static_cast<int>(runVertices_.size());
    runVertices_.insert(runVertices_.end(), vertices_.begin() + 4 * q, vertices_.begin() + 4 * q + 4);
    // Two triangles sharing the diagonal from corner 0 to 2; the second quad, with base 4, gives
    // 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) runIndices_.push_back(base + i);
  }
  const SDL_BlendMode mode = run.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // Without a texture, SDL takes the blend mode from the renderer's draw state.
  if (run.texture)
    SDL_SetTextureBlendMode(run.texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, run.texture, runVertices_.data(), static_cast<int>(runVertices_.size()),
                     runIndices_.data(), static_cast<int>(runIndices_.size()));
  ++drawCalls_;
}

}  // namespace engine
