#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Character → colour of a pixel-art file; files extend the shared palette (content/sprites/palette.txt).
using Palette = std::map<char, Rgba>;

// One named picture of a sprite file, row-major from the top-left pixel.
struct PixelFrame {
  std::string name;
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  float pivotX = 0, pivotY = 0;  // pixels from the top-left corner; the object's origin
  int border[4] = {0, 0, 0, 0};  // left, top, right, bottom: nine-slice edges kept unscaled in UI
  float pixelsPerUnit = 16;      // world size of one pixel is 1 / pixelsPerUnit
};

// "recolor <variant> <prefix>...": every frame whose name starts with a prefix gets a copy named
// "<frame>@<variant>" with each `from` colour painted as its `to` colour (a world's monsters).
struct Recolor {
  std::string variant;
  std::vector<std::string> prefixes;
  std::vector<std::pair<Rgba, Rgba>> swaps;  // from, to
};

struct PixelArt {
  Palette palette;  // the file's palette over the base one
  std::vector<PixelFrame> frames;
  std::vector<Recolor> recolors;
};

// The copy of `frame` painted by `recolor`, named "<frame>@<variant>".
PixelFrame recolored(const PixelFrame& frame, const Recolor& recolor);

// Parses the text format of docs/art.md. Every problem is reported with engine::logError as
// "<source>:<line>:<column>: <what>"; a broken frame is left out, the rest kept. Returns the number
// of errors.
int parsePixelArt(std::string_view text, const std::string& source, const Palette& base, PixelArt& out);
int readPixelArtFile(const std::string& path, const Palette& base, PixelArt& out);

}  // namespace engine
