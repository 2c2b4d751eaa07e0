#pragma once
#include <SDL.h>

namespace engine {

// True for SDL's software renderer, whose quads the engine rasterises itself (soft_raster).
bool isSoftwareRenderer(SDL_Renderer* renderer);

// A static ARGB8888 texture of `pixels` (any format), blended by alpha and sampled nearest. On a
// software renderer it keeps a copy of its pixels for the engine's rasteriser. Null, logged, on
// failure.
SDL_Texture* createTexture(SDL_Renderer* renderer, SDL_Surface* pixels);
// Frees the texture and its copy; null is fine.
void destroyTexture(SDL_Texture* texture);
// The ARGB8888 copy of a texture made on a software renderer; null otherwise.
const SDL_Surface* texturePixels(SDL_Texture* texture);

}  // namespace engine
