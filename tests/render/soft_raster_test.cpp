#include "engine/render/soft_raster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr Uint32 kBlack = 0xff000000u, kWhite = 0xffffffffu, kRed = 0xffff0000u, kGreen = 0xff00ff00u,
                 kBlue = 0xff0000ffu, kYellow = 0xffffff00u;

// A 32 x 16 output cleared to black.
class SoftRasterTest : public ::testing::Test {
 protected:
  SoftRasterTest() : pixels(32 * 16, kBlack) {
    target.pixels = pixels.data();
    target.width = target.pitch = 32;
    target.height = 16;
    target.clip = {0, 0, 32, 16};
  }
  // A texture `w` texels wide and `h` high.
  SDL_Surface* texture(std::vector<Uint32> texels, int w, int h) {
    textures.push_back(std::move(texels));
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(textures.back().data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    surfaces.push_back(s);
    return s;
  }
  ~SoftRasterTest() override {
    for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
  }
  // Corners top-left, top-right, bottom-right, bottom-left with the whole texture on them.
  void quad(const SDL_Surface* tex, SDL_FPoint tl, SDL_FPoint tr, SDL_FPoint br, SDL_FPoint bl,
            SDL_Color c = {255, 255, 255, 255}, bool opaque = false) {
    const SDL_Vertex v[4] = {{tl, c, {0, 0}}, {tr, c, {1, 0}}, {br, c, {1, 1}}, {bl, c, {0, 1}}};
    rasteriseQuad(target, tex, v, opaque);
  }
  void rect(const SDL_Surface* tex, float x0, float y0, float x1, float y1,
            SDL_Color c = {255, 255, 255, 255}) {
    quad(tex, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, c);
  }
  Uint32 at(int x, int y) const { return pixels[size_t(y) * 32 + size_t(x)]; }

  std::vector<Uint32> pixels;
  SoftTarget target;
  std::vector<std::vector<Uint32>> textures;
  std::vector<SDL_Surface*> surfaces;
};

// Pieces of one picture meet at fractional edges, as a nine-sliced panel's do at any scale:
// every pixel is drawn once, none twice, none missed.
TEST_F(SoftRasterTest, QuadsSharingAnEdgeCoverEachPixelOnce) {
  const SDL_Color half{255, 255, 255, 128};
  for (const float edge : {7.3f, 7.5f, 8.0f, 8.5f, 8.77f}) {
    std::fill(pixels.begin(), pixels.end(), kBlack);
    const float cuts[] = {1.2f, edge, edge + 6.6f, 30.5f};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rect(nullptr, cuts[i], cuts[j] / 2, cuts[i + 1], cuts[j + 1] / 2, half);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool inside = x + 0.5f >= 1.2f && x + 0.5f < 30.5f && y + 0.5f >= 0.6f && y + 0.5f < 15.25f;
        ASSERT_EQ(at(x, y), inside ? 0xff808080u : kBlack) << "edge " << edge << " at " << x << ", " << y;
      }
  }
}

// Each pixel takes the texel under its centre, also mirrored and turned a quarter.
TEST_F(SoftRasterTest, EachPixelTakesTheTexelUnderItsCentre) {
  const Uint32 colours[4] = {kRed, kGreen, kBlue, kYellow};
  const SDL_Surface* strip = texture({kRed, kGreen, kBlue, kYellow}, 4, 1);
  rect(strip, 2.2f, 0, 12.2f, 1);  // 2.5 pixels a texel, off the pixel grid
  const Uint32 expected[10] = {kRed, kRed, kRed, kGreen, kGreen, kBlue, kBlue, kBlue, kYellow, kYellow};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(at(2 + i, 0), expected[i]) << i;
  EXPECT_EQ(at(1, 0), kBlack);
  EXPECT_EQ(at(12, 0), kBlack);

  quad(strip, {14, 2}, {2, 2}, {2, 3}, {14, 3});  // mirrored: the strip runs right to left
  for (int i = 0; i < 12; ++i) EXPECT_EQ(at(13 - i, 2), colours[i / 3]) << "mirrored " << i;

  // Turned: the strip's left end at the top, running down a column.
  quad(strip, {21, 4}, {21, 12}, {20, 12}, {20, 4});
  for (int i = 0; i < 8; ++i) EXPECT_EQ(at(20, 4 + i), colours[i / 2]) << "turned " << i;
  EXPECT_EQ(at(21, 4), kBlack);
  EXPECT_EQ(at(19, 4), kBlack);
}

TEST_F(SoftRasterTest, ColourTintsAndAlphaBlendsOverWhatIsThere) {
  const SDL_Surface* tex = texture({kWhite, 0x80ffffffu, 0x00ffffffu, kWhite}, 4, 1);
  rect(nullptr, 0, 0, 32, 16, {0, 0, 255, 255});  // blue ground
  rect(tex, 0, 0, 4, 1);
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(1, 0), 0xff8080ffu) << "half a white texel over blue";
  EXPECT_EQ(at(2, 0), kBlue) << "a clear texel leaves the ground";
  rect(tex, 0, 1, 4, 2, {255, 0, 0, 128});  // tinted red, half see-through
  EXPECT_EQ(at(0, 1), 0xff80007fu);
  EXPECT_EQ(at(1, 1), 0xff4000bfu) << "the texel's alpha times the tint's";

  // Opaque copies: blending changes nothing there, and the output stays opaque.
  const SDL_Vertex v[4] = {{{0, 3}, {255, 255, 0, 255}, {0, 0}},
                           {{4, 3}, {255, 255, 0, 255}, {1, 0}},
                           {{4, 4}, {255, 255, 0, 255}, {1, 1}},
                           {{0, 4}, {255, 255, 0, 255}, {0, 1}}};
  rasteriseQuad(target, texture({kWhite, kWhite, kWhite, kWhite}, 4, 1), v, true);
  EXPECT_EQ(at(3, 3), kYellow);
}

TEST_F(SoftRasterTest, NothingIsDrawnOutsideTheClipOrTheOutput) {
  target.clip = {4, 2, 8, 4};
  rect(nullptr, -10, -10, 50, 50);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool inClip = x >= 4 && x < 12 && y >= 2 && y < 6;
      ASSERT_EQ(at(x, y), inClip ? kWhite : kBlack) << x << ", " << y;
    }
  target.clip = {0, 0, 32, 16};
  quad(nullptr, {-40, 8}, {8, -40}, {56, 8}, {8, 56});  // a turned square far past every side
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(31, 15), kWhite);

  // A body flung out of the world must not take the frame with it.
  std::fill(pixels.begin(), pixels.end(), kBlack);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  quad(nullptr, {nan, 0}, {4, 0}, {4, 4}, {nan, 4});
  quad(nullptr, {0, 0}, {4, nan}, {4, 4}, {0, 4});
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kBlack), 32 * 16) << "nothing drawn for a NaN corner";
  rect(nullptr, -1e30f, 2, 1e30f, 3);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kWhite), 32) << "one whole row";
}

}  // namespace
}  // namespace engine
