/*
 * Makes SDL textures from surfaces and, on a software renderer, ties the converted pixels to the
 * texture through its user data. createTexture attaches that copy, texturePixels lends it out and
 * destroyTexture frees it, so a texture made here must end in destroyTexture or the copy leaks.
 */
#include "engine/render/texture.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine {

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Texture* createTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t =
      argb ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h)
           : nullptr;
  if (!t) {
    logError(std::string("a texture cannot be made: ") + SDL_GetError());
    // argb is null when the conversion failed, which SDL_FreeSurface accepts.
    SDL_FreeSurface(argb);
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  if (isSoftwareRenderer(renderer))
    SDL_SetTextureUserData(t, argb);
  else
    SDL_FreeSurface(argb);
  return t;
}

void destroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  // Fetched before the texture goes, since the user data is the way to reach the copy.
  SDL_FreeSurface(static_cast<SDL_Surface*>(SDL_GetTextureUserData(texture)));
  SDL_DestroyTexture(texture);
}

const SDL_Surface* texturePixels(SDL_Texture* texture) {
  return texture ? static_cast<const SDL_Surface*>(SDL_GetTextureUserData(texture)) : nullptr;
}

}  // namespace engine
