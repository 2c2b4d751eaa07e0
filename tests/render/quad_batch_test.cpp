#include "engine/render/quad_batch.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 40 x 20 software output and two plain textures, red and blue.
class QuadBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    red_ = texel(0xffff0000);
    blue_ = texel(0xff0000ff);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  void TearDown() override {
    SDL_DestroyTexture(red_);
    SDL_DestroyTexture(blue_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Texture* texel(Uint32 argb) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    const Uint32 texels[4] = {argb, argb, argb, argb};
    SDL_UpdateTexture(t, nullptr, texels, 8);
    return t;
  }
  // The square [x, x + size) x [y, y + size) of `texture`.
  static void square(QuadBatch& batch, SDL_Texture* texture, float x, float y, float size,
                     bool opaque = false) {
    const Vec2 corners[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.add(texture, corners, uvs, {1, 1, 1, 1}, opaque);
  }
  Uint32 pixel(int x, int y) {
    Uint32 argb = 0;
    const SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return argb;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture *red_ = nullptr, *blue_ = nullptr;
};

TEST_F(QuadBatchTest, AQuadJoinsAnEarlierRunOnlyPastQuadsItDoesNotOverlap) {
  QuadBatch batch(renderer_);
  batch.resetStats(40, 20);
  square(batch, red_, 0, 0, 10);    // red run
  square(batch, blue_, 5, 0, 10);   // over the red square's right half
  square(batch, red_, 30, 0, 10);   // apart from the blue: joins the red run
  square(batch, red_, 10, 5, 10);   // over the blue: must come after it
  square(batch, blue_, 30, 12, 5);  // apart from the last red: joins the blue run
  batch.flush();
  EXPECT_EQ(batch.drawCalls(), 3) << "red (2 squares), blue (2), red";
  EXPECT_EQ(pixel(2, 2), 0xffff0000u);
  EXPECT_EQ(pixel(7, 2), 0xff0000ffu) << "blue stays over the first red";
  EXPECT_EQ(pixel(12, 7), 0xffff0000u) << "the last red stays over the blue";
  EXPECT_EQ(pixel(32, 2), 0xffff0000u);
  EXPECT_EQ(pixel(32, 14), 0xff0000ffu);
  EXPECT_NEAR(batch.outputsCovered(), (4 * 100 + 25) / 800.0, 1e-9);
}

TEST_F(QuadBatchTest, OpaqueQuadsRunApartFromBlendedOnesOfTheSameTexture) {
  QuadBatch batch(renderer_);
  batch.resetStats(40, 20);
  square(batch, red_, 0, 0, 10, true);
  square(batch, red_, 20, 0, 10);
  square(batch, red_, 0, 10, 10, true);  // joins the first, past the blended square it misses
  batch.flush();
  EXPECT_EQ(batch.drawCalls(), 2);
  EXPECT_EQ(pixel(5, 15), 0xffff0000u);
  EXPECT_EQ(pixel(25, 5), 0xffff0000u);
}

}  // namespace
}  // namespace engine
