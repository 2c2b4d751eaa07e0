#pragma once
#include <SDL.h>

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/soft_raster.hpp"

namespace engine {

// Collects quads and draws each run of one texture and one blend mode with a single geometry
// call. A quad that overlaps none of the quads queued after the last run of its kind joins that
// run instead of starting a new one: the picture stays the same, and a frame costs a handful of
// calls (a software GL pays dearly for every change of texture or blend mode).
class QuadBatch {
 public:
  explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // From now on quads are drawn into `surface` by the engine's rasteriser, reading the pixels
  // textures keep on a software renderer; what the renderer has queued lands first. Null, or a
  // surface of another layout, draws through the renderer. False when the rasteriser cannot
  // take the surface.
  bool setTarget(SDL_Surface* surface);

  // Corners in output pixels (top-left, top-right, bottom-right, bottom-left) and their texture
  // coordinates in 0..1; a null texture fills with the colour. An `opaque` quad is drawn without
  // blending: only for texels and colour that are wholly opaque, where blending changes nothing
  // but costs a software GL a third of its fill.
  void add(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color, bool opaque = false);
  void flush();
  // Draws what is queued, then limits later quads to `clip` (output pixels); null lifts it.
  void setClip(const SDL_Rect* clip);

  // Since resetStats: geometry calls made, and output pixels the quads covered in whole outputs
  // of the given size (the fill a software GL pays for).
  int drawCalls() const { return drawCalls_; }
  double outputsCovered() const { return covered_ / (double(outputW_) * outputH_); }
  void resetStats(int outputW, int outputH);

 private:
  struct Box {
    float x0, y0, x1, y1;
  };
  struct Run {
    SDL_Texture* texture;
    bool opaque;
    Box bounds;
    std::vector<int> quads;  // into boxes_ (and four vertices each in vertices_)
  };
  bool overlaps(const Run& run, const Box& b) const;
  void draw(const Run& run);
  void rasterise(const Run& run);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;  // drawn into by the rasteriser
  SoftTarget target_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Box> boxes_;
  std::vector<Run> runs_;
  size_t runsUsed_ = 0;  // runs_ keeps its vectors between frames
  std::vector<SDL_Vertex> runVertices_;
  std::vector<int> runIndices_;
  int drawCalls_ = 0;
  double covered_ = 0;
  int outputW_ = 1, outputH_ = 1;
};

SDL_Color toSdlColor(Color c);

}  // namespace engine
