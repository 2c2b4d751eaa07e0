/*
 * Turns strings into cached textures and finds the size and wrapping that put a string into a box.
 * fit() chooses the look and get() renders it in up to three layers, each from a font grown by its
 * own number of pixels. Both caches stamp their entries with the current frame, and endFrame()
 * moves that counter on and drops what has gone unused.
 */
#include "engine/render/text_cache.hpp"

#include <cmath>

#include "engine/render/texture.hpp"

namespace engine {
namespace {
// Any fraction above 0 gives at least one pixel, so a thin outline does not vanish on small text.
// With size 48, fraction 0.5 and k 0.25 the result is 6.
int pixels(float fraction, float size, float k) {
  return fraction > 0 ? std::max(1, static_cast<int>(std::lround(fraction * size * k))) : 0;
}
int faceGrow(const TextLook& l) { return pixels(l.faceDilate, l.size, 0.08f); }
// Growth is counted from the bare glyph, so each ring includes the one inside it. At size 40, a
// faceDilate of 0.5 gives 2, an outlineWidth of 0.4 adds 4 to make 6, and an outlineSoftness of
// 0.5 adds 3 to make a glow of 9.
int outlineGrow(const TextLook& l) {
  return l.outlineWidth > 0 ? faceGrow(l) + pixels(l.outlineWidth, l.size, 0.25f) : 0;
}
int glowGrow(const TextLook& l) {
  return l.outlineSoftness > 0 && l.outlineWidth > 0
             ? outlineGrow(l) + pixels(l.outlineSoftness, l.size, 0.15f)
             : 0;
}
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) release(e.image);
}

void TextCache::release(TextImage& image) {
  for (TextImage::Layer* l : {&image.face, &image.outline, &image.glow}) destroyTexture(l->texture);
}

// Returns a layer with a null texture when the font or the rendering fails; get() decides whether
// that matters.
TextImage::Layer TextCache::render(const std::string& text, const TextLook& look, int grow) {
  TextImage::Layer layer;
  TTF_Font* font = fonts_.get(static_cast<int>(std::lround(look.size)), look.bold, grow);
  if (!font) return layer;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = nullptr;
  if (look.wrapWidth > 0 || text.find('\n') != std::string::npos) {
    // Alignment is a setting kept by the font, so it is set anew before each wrapped rendering.
    TTF_SetFontWrappedAlign(font, look.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : look.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
    // 0 breaks only at newlines; a grown layer gets room for its ring so it wraps like the face.
    const Uint32 wrap = look.wrapWidth > 0 ? static_cast<Uint32>(look.wrapWidth + 2 * grow) : 0;
    s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrap);
  } else {
    s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!s) return layer;
  layer.texture = createTexture(renderer_, s);
  layer.width = s->w;
  layer.height = s->h;
  SDL_FreeSurface(s);
  return layer;
}

// The returned pointer survives later insertions, as unordered_map does not move its elements, but
// not the endFrame() that drops the entry.
const TextImage* TextCache::get(const std::string& text, const TextLook& look) {
  if (text.empty() || !fonts_.isOpen()) return nullptr;
  const int face = faceGrow(look), outline = outlineGrow(look), glow = glowGrow(look);
  std::string key = text;
  key += '\x1f';
  // Growth goes into the key as whole pixels, so looks that round to the same picture share one
  // entry.
  key += std::to_string(std::lround(look.size)) + (look.bold ? "b" : "r") + std::to_string(face) + "/" +
         std::to_string(outline) + "/" + std::to_string(glow) + "/" + std::to_string(look.wrapWidth) + "/" +
         std::to_string(static_cast<int>(look.align));
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    e.image.face = render(text, look, face);
    if (outline > 0) e.image.outline = render(text, look, outline);
    if (glow > 0) e.image.glow = render(text, look, glow);
    // Without a face nothing is cached, so the next call tries again. A missing outline or glow is
    // tolerated.
    if (!e.image.face.texture) {
      release(e.image);
      return nullptr;
    }
    it = entries_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.image;
}

// Measures the face only; outline and glow may reach outside the box.
SDL_Point TextCache::blockSize(const std::string& text, const TextLook& look) {
  SDL_Point block{0, 0};
  TTF_Font* font = fonts_.get(static_cast<int>(std::lround(look.size)), look.bold, faceGrow(look));
  if (!font) return block;
  if (look.wrapWidth <= 0 && text.find('\n') == std::string::npos) {
    TTF_SizeUTF8(font, text.c_str(), &block.x, &block.y);
    return block;
  }
  // SDL_ttf's own line breaking decides the block, so it is measured by laying it out.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(0, look.wrapWidth)));
  if (s) {
    block = {s->w, s->h};
    SDL_FreeSurface(s);
  }
  return block;
}

TextLook TextCache::computeFit(const std::string& text, const TextLook& look, float w, float h,
                               float minSize) {
  // An infinite h accepts any height.
  auto fits = [&](const TextLook& l) {
    const SDL_Point b = blockSize(text, l);
    return b.x <= w && b.y <= h;
  };
  TextLook plain = look;
  plain.wrapWidth = 0;
  if (fits(plain)) return plain;
  const bool canWrap = text.find(' ') != std::string::npos;
  TextLook wrapped = plain;
  if (canWrap) {
    wrapped.wrapWidth = std::max(1, static_cast<int>(w));
    if (fits(wrapped)) return wrapped;
  }
  // Whole pixel sizes between minSize and the asked size; the largest that fits wins.
  int lo = std::max(1, static_cast<int>(std::ceil(minSize))),
      hi = static_cast<int>(std::lround(look.size)) - 1;
  // The asked size has already failed, so the search starts one below it. When minSize leaves
  // nothing smaller, the text keeps its asked size.
  TextLook best = wrapped;
  if (lo > hi) return best;
  best.size = static_cast<float>(lo);
  // Binary search, relying on smaller text fitting wherever larger text does. From 10 to 23 with
  // 17 the largest that fits, it tries 16 (fits), 20, 18 (too big), then 17. If none fits, best
  // stays at the lowest size set above.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    TextLook candidate = wrapped;
    candidate.size = static_cast<float>(mid);
    if (fits(candidate)) {
      best = candidate;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

TextLook TextCache::fit(const std::string& text, const TextLook& look, float w, float h, float minSize) {
  if (text.empty() || !fonts_.isOpen()) return look;
  std::string key = text;
  key += '\x1f';
  // Outline and alignment are left out because they do not change the fit. An infinite height is
  // keyed as -1, since lround has no meaningful result for it.
  key += std::to_string(std::lround(look.size)) + (look.bold ? "b" : "r") + std::to_string(look.faceDilate) +
         "/" + std::to_string(std::lround(w)) + "/" + std::to_string(std::isinf(h) ? -1 : std::lround(h)) +
         "/" + std::to_string(std::lround(minSize));
  auto it = fits_.find(key);
  if (it == fits_.end()) {
    // The width is rounded as in the key, so widths that share a key also share the same answer.
    TextLook found = computeFit(text, look, std::round(w), h, minSize);
    it = fits_.emplace(std::move(key), Fit{found, 0}).first;
  }
  it->second.lastUsed = frame_;
  TextLook out = it->second.look;
  // Only size and wrap come from the fit; the rest is this call's look.
  TextLook result = look;
  result.size = out.size;
  result.wrapWidth = out.wrapWidth;
  return result;
}

// Call once per frame. An entry last used in frame 100 survives through frame 160 and goes when
// the counter reaches 161.
void TextCache::endFrame() {
  ++frame_;
  for (auto it = fits_.begin(); it != fits_.end();) {
    if (frame_ - it->second.lastUsed > 60)
      it = fits_.erase(it);
    else
      ++it;
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > 60) {
      // The entry does not own its textures through a destructor, so they must be freed before it
      // is erased.
      release(it->second.image);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
