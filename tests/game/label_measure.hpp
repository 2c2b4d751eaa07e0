#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/font_library.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/ui_pass.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace Velbrin::testing {

// Measures labels with the fonts and the fitting the renderer uses.
class LabelMeasure {
 public:
  LabelMeasure() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_ && fonts_.open()) cache_ = std::make_unique<engine::TextCache>(sdl_, fonts_);
  }
  ~LabelMeasure() {
    cache_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return cache_ != nullptr; }
  // The face's size as the label is drawn into its rect.
  SDL_Point drawnSize(const engine::UiDrawCommand& c) {
    const engine::TextImage* img = cache_->get(c.text, engine::fittedLook(*cache_, c));
    return img ? SDL_Point{img->face.width, img->face.height} : SDL_Point{0, 0};
  }
  // Where the face lands on the screen: its size, placed in the rect by the label's alignment.
  engine::UiRect drawnRect(const engine::UiDrawCommand& c) {
    const SDL_Point size = drawnSize(c);
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const engine::Vec2 at = engine::textOffset(c, w, h);
    return {c.rect.x + at.x, c.rect.y + at.y, w, h};
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  engine::FontLibrary fonts_;
  std::unique_ptr<engine::TextCache> cache_;
};

}  // namespace Velbrin::testing
