#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine {

// DejaVu Sans and DejaVu Sans Bold from the system (Debian's fonts-dejavu-core), opened once per
// pixel size and outline width.
class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontLibrary() = default;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Checks the font files and starts SDL_ttf; false, with one clear log line, when they are missing.
  bool open(std::string regularPath = kRegularPath, std::string boldPath = kBoldPath);
  bool isOpen() const { return open_; }
  // A font of `pixelSize` whose glyphs are grown by `outline` pixels (0 for plain); null on failure.
  TTF_Font* get(int pixelSize, bool bold, int outline);

 private:
  std::string regular_, bold_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  bool open_ = false;
  bool startedTtf_ = false;
};

}  // namespace engine
