/*
 * Checks the images a text cache hands out: none when the font is missing, and matching line
 * breaks in face and outline when it is there. Fonts are opened before the cache is asked for
 * text, and the checks look at image heights and pointers, not at pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/text_cache.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class TextCacheTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
  }
  // The renderer draws into the surface, so it goes first; each test's cache is a local and is
  // gone before either.
  void TearDown() override {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
};

TEST_F(TextCacheTest, MissingFontIsOneClearErrorAndNoText) {
  FontLibrary fonts;
  EXPECT_FALSE(fonts.open("/nonexistent/DejaVuSans.ttf", FontLibrary::kBoldPath));
  EXPECT_TRUE(
      Log::contains("font /nonexistent/DejaVuSans.ttf is missing: text cannot be drawn (install the package "
                    "fonts-dejavu-core)"));
  TextCache cache(sdl, fonts);
  EXPECT_EQ(cache.get("300", TextLook{}), nullptr);
}

// Lines break at the newline only, and the outline ring breaks where the face does.
TEST_F(TextCacheTest, OutlinedLinesBreakWhereTheFaceBreaks) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.open());
  TextCache cache(sdl, fonts);
  TextLook look;
  look.size = 20;
  look.outlineWidth = 0.4f;
  const TextImage* one = cache.get("SCORE : 12", look);
  const TextImage* two = cache.get("SCORE : 12\nTIME 300", look);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_GT(two->face.height, one->face.height * 3 / 2);
  EXPECT_LT(two->face.height, one->face.height * 5 / 2);
  // If the ring broke at other places than the face, this difference would jump by a whole line
  // instead of staying a few pixels.
  const int ring = two->outline.height - two->face.height;
  EXPECT_GT(ring, 0);
  EXPECT_LE(ring, 8);
  EXPECT_EQ(one->outline.height - one->face.height, ring);
  EXPECT_EQ(cache.get("SCORE : 12", look), one);  // drawn again: the same texture
}

}  // namespace
}  // namespace engine
