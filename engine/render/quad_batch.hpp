#pragma once
#include <SDL.h>

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Collects textured quads and draws each run of one texture with a single geometry call, so a
// frame of atlas sprites costs a handful of calls.
class QuadBatch {
 public:
  explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Corners in output pixels (top-left, top-right, bottom-right, bottom-left) and their texture
  // coordinates in 0..1; a null texture fills with the colour.
  void add(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
  void flush();
  // Draws what is queued, then limits later quads to `clip` (output pixels); null lifts it.
  void setClip(const SDL_Rect* clip);
  int drawCalls() const { return drawCalls_; }
  void resetStats() { drawCalls_ = 0; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

SDL_Color toSdlColor(Color c);

}  // namespace engine
