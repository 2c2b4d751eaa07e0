#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// Two test frames: a solid red square and a half-red, half-blue bar to see mirroring.
constexpr const char* kArt = R"(palette
r ff0000
b 0000ff
. none

frame red pivot center
rrrr
rrrr
rrrr
rrrr

frame redblue pivot center
rrbb
rrbb
)";

class RenderSceneTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    RendererSettings s;
    s.headless = true;
    s.width = 320;
    s.height = 180;
    ASSERT_TRUE(renderer.open(s));
    ASSERT_EQ(renderer.sprites().addText(kArt, "test.txt"), 0);
    renderer.uploadSprites();
    view.center = {0, 0};
    view.halfHeight = 4.5f;  // 20 output pixels per unit
    view.background = Color::black();
  }
  SpriteRenderer* sprite(const char* frame, Vec2 at) {
    Object* o = engine->createObject(frame);
    o->setPosition(at);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = frame;
    return s;
  }
  Rgba pixelAt(Vec2 world) {
    auto pixels = renderer.capture();
    Vec2 p = view.toScreen(world, renderer.width(), renderer.height());
    return pixels[size_t(int(p.y)) * renderer.width() + int(p.x)];
  }
  void draw(const UiDrawList* ui = nullptr) {
    frames(1);
    renderer.drawFrame(*engine, view, ui);
  }

  Renderer renderer;
  View view;
};

TEST_F(RenderSceneTest, SpriteColourAtItsPlace) {
  sprite("red", {2, 1});
  draw();
  EXPECT_EQ(pixelAt({2, 1}), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt({-2, -1}), (Rgba{0, 0, 0, 255}));
  renderer.screenshot("/tmp/render_test.png");
}

}  // namespace
}  // namespace engine
