#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/font_library.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

// How a string is drawn. Widths are fractions of the glyph size, as the UI states them.
struct TextLook {
  float size = 24;  // pixel height of the font
  bool bold = false;
  float faceDilate = 0;               // above 0 fattens the glyphs
  float outlineWidth = 0;             // 0..1: an outline ring around the (dilated) face
  float outlineSoftness = 0;          // 0..1: a faint wider ring outside the outline
  int wrapWidth = 0;                  // pixels; 0 breaks lines only at '\n'
  TextAlign align = TextAlign::Left;  // of wrapped lines
};

// One string drawn white (colours are applied when drawing). The layers share one centre; the
// outline and glow layers are larger than the face.
struct TextImage {
  struct Layer {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  Layer face, outline, glow;
};

// Textures of the strings drawn lately, made with SDL_ttf. A string not drawn for a second is
// dropped, so counters that change every frame do not pile up.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null for an empty string or when the fonts are missing.
  const TextImage* get(const std::string& text, const TextLook& look);
  // The look that puts text inside w x h pixels: `look` itself when its lines fit; else wrapped
  // at spaces to w; else, while still too big, the largest size down to minSize that fits
  // (minSize at worst). Remembered while the same text and box are drawn.
  TextLook fit(const std::string& text, const TextLook& look, float w, float h, float minSize);
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  TextImage::Layer render(const std::string& text, const TextLook& look, int grow);
  // The face's size with lines broken at '\n' and, when wrapWidth > 0, where SDL_ttf wraps.
  SDL_Point blockSize(const std::string& text, const TextLook& look);
  TextLook computeFit(const std::string& text, const TextLook& look, float w, float h, float minSize);
  static void release(TextImage& image);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  struct Fit {
    TextLook look;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Fit> fits_;
  uint64_t frame_ = 0;
};

}  // namespace engine
