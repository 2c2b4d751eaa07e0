/*
 * Hands out SDL_ttf fonts by size, weight and outline width, and keeps each one open until the
 * library is destroyed. open must succeed first: it checks both files and stores the paths from
 * which get opens fonts on demand.
 */
#include "engine/render/font_library.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  // Only an instance that started SDL_ttf stops it, and only after its fonts are closed.
  if (startedTtf_) TTF_Quit();
}

bool FontLibrary::open(std::string regularPath, std::string boldPath) {
  for (const std::string* p : {&regularPath, &boldPath})
    if (!std::filesystem::exists(*p)) {
      logError("font " + *p + " is missing: text cannot be drawn (install the package fonts-dejavu-core)");
      return false;
    }
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      logError(std::string("SDL_ttf cannot start: ") + TTF_GetError());
      return false;
    }
    startedTtf_ = true;
  }
  regular_ = std::move(regularPath);
  bold_ = std::move(boldPath);
  open_ = true;
  return true;
}

TTF_Font* FontLibrary::get(int pixelSize, bool bold, int outline) {
  if (!open_) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  // The key uses the clamped size, so requests for 2 and 4 pixels share one font.
  auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
  if (!font) {
    logError("font " + (bold ? bold_ : regular_) + " cannot be opened: " + TTF_GetError());
    // From here on even fonts already in the map come back as null, until open succeeds again.
    open_ = false;  // one line, not one per frame
    return nullptr;
  }
  TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = font;
  return font;
}

}  // namespace engine
