#pragma once
#include <SDL.h>

#include <limits>
#include <memory>

#include "engine/render/font_library.hpp"
#include "engine/render/text_cache.hpp"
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
    engine::TextLook look;
    look.size = c.fontSize;
    look.bold = c.bold;
    look.faceDilate = c.faceDilate;
    look.outlineWidth = c.outlineWidth;
    look.outlineSoftness = c.outlineSoftness;
    look.align = c.align;
    look = cache_->fit(c.text, look, c.rect.w, c.bestFit ? c.rect.h : std::numeric_limits<float>::infinity(),
                       c.bestFit ? c.minFontSize : look.size);
    const engine::TextImage* img = cache_->get(c.text, look);
    return img ? SDL_Point{img->face.width, img->face.height} : SDL_Point{0, 0};
  }
  // Where the face lands on the screen: its size, placed in the rect by the label's alignment.
  engine::UiRect drawnRect(const engine::UiDrawCommand& c) {
    const SDL_Point size = drawnSize(c);
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const float x = c.align == engine::TextAlign::Left ? 0 : c.align == engine::TextAlign::Center ? (c.rect.w - w) / 2 : c.rect.w - w;
    const float y = c.valign == engine::TextVAlign::Top ? 0 : c.valign == engine::TextVAlign::Middle ? (c.rect.h - h) / 2 : c.rect.h - h;
    return {c.rect.x + x, c.rect.y + y, w, h};
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  engine::FontLibrary fonts_;
  std::unique_ptr<engine::TextCache> cache_;
};

}  // namespace Velbrin::testing
