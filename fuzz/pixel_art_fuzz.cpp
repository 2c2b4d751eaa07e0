#include "engine/render/pixel_art.hpp"
#include "fuzz/fuzz_support.hpp"

// A pixel-art sprite file over a small base palette.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velbrin_fuzz::quietLog();
  static const engine::Palette base{{'.', {0, 0, 0, 0}}, {'k', {0, 0, 0, 255}}, {'w', {255, 255, 255, 255}}};
  engine::PixelArt art;
  engine::parsePixelArt(velbrin_fuzz::text(data, size), "fuzz.px", base, art);
  return 0;
}
