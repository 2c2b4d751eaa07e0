#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/particle_system.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_subsystem.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_mesh.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// Test frames: a red square, a bar red on its left half and blue on its right (to see mirroring),
// and a blue square; the "painted" look turns the red frames blue, except the bar, drawn all red.
constexpr const char* kArt = R"(palette
r ff0000
b 0000ff
. none

frame red
rrrr
rrrr
rrrr
rrrr

frame redblue
rrbb
rrbb

frame blue
bbbb
bbbb
bbbb
bbbb

frame holed
bbbb
b..b
bbbb
bbbb

recolor painted red
r b

frame redblue@painted
rrrr
rrrr
)";

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// A 320 × 180 offscreen output and a camera at the origin showing 20 output pixels per unit.
class RenderSceneTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    RendererSettings s;
    s.width = 320;
    s.height = 180;
    ASSERT_TRUE(rs.open(s, VELBRIN_CONTENT_DIR));
    rs.drawEveryFrame = true;
    ASSERT_EQ(rs.renderer().sprites().addText(kArt, "test.txt"), 0);
    rs.renderer().uploadSprites();
    Object* cam = engine->createObject("Main Camera");
    cam->setTag("MainCamera");
    camera = cam->addComponent<Camera>();
    camera->orthographicSize = 4.5f;
    camera->backgroundColor = Color::black();
  }

  SpriteRenderer* sprite(const char* frame, Vec2 at) {
    Object* o = engine->createObject(frame);
    o->setPosition(at);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = frame;
    return s;
  }
  void draw() {
    frames(1);
    pixels = rs.renderer().capture();
  }
  Rgba at(Vec2 world) const {
    Vec2 p = camera->worldToScreen(world);
    return pixels[size_t(p.y) * 320 + size_t(p.x)];
  }
  Rgba atPixel(int x, int y) const { return pixels[size_t(y) * 320 + size_t(x)]; }
  int countWhere(UiRect r, auto pred) const {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
      for (int x = int(r.x); x < int(r.x + r.w); ++x) n += pred(atPixel(x, y));
    return n;
  }

  RenderSubsystem& rs = engine->add(std::make_unique<RenderSubsystem>(*engine));
  Camera* camera = nullptr;
  std::vector<Rgba> pixels;
};

TEST_F(RenderSceneTest, SpriteShowsItsColourAtItsPlaceThroughTheCamera) {
  sprite("red", {2, 1});
  SpriteRenderer* faint = sprite("red", {-2, -1});
  faint->color = {1, 1, 1, 0.5f};
  camera->object().setPosition({1, 0});
  draw();
  EXPECT_EQ(at({2, 1}), kRed);
  EXPECT_EQ(at({0.5f, 1}), kBlack);  // a frame of 4 pixels is a quarter unit across
  Rgba half = at({-2, -1});
  EXPECT_NEAR(half.r, 128, 3);  // half alpha over black
  EXPECT_EQ(half.b, 0);
}

// The bar is red on its left; each way of mirroring it puts the blue half on the left.
TEST_F(RenderSceneTest, FlippedRotatedAndMirroredSpritesTurnAboutTheirPivot) {
  struct Case {
    const char* what;
    bool flipX;
    float rotation;
    Vec2 scale;
    Rgba left, right;
  };
  const Case cases[] = {
      {"plain", false, 0, {1, 1}, kRed, kBlue},
      {"flipX", true, 0, {1, 1}, kBlue, kRed},
      {"turned half round", false, 180, {1, 1}, kBlue, kRed},
      {"negative scale", false, 0, {-1, 1}, kBlue, kRed},
      {"flipped and mirrored", true, 0, {-1, 1}, kRed, kBlue},
  };
  SpriteRenderer* s = sprite("redblue", {0, 0});
  s->object().setLocalScale({8, 8});  // 2 units wide
  for (const Case& c : cases) {
    s->flipX = c.flipX;
    s->object().setLocalRotation(c.rotation);
    s->object().setLocalScale(c.scale * 8);
    draw();
    EXPECT_EQ(at({-0.5f, 0.1f}), c.left) << c.what;
    EXPECT_EQ(at({0.5f, 0.1f}), c.right) << c.what;
  }
}

TEST_F(RenderSceneTest, SortingLayerThenOrderDecideWhatIsOnTop) {
  SpriteRenderer* red = sprite("red", {0, 0});
  SpriteRenderer* blue = sprite("blue", {0, 0});
  blue->sortingOrder = 1;
  red->sortingOrder = 0;
  draw();
  EXPECT_EQ(at({0, 0}), kBlue);
  red->sortingLayer = "Foreground";  // a later layer wins whatever the order
  red->sortingOrder = -5;
  draw();
  EXPECT_EQ(at({0, 0}), kRed);
  red->sortingLayer = "Background";
  red->sortingOrder = 50;
  draw();
  EXPECT_EQ(at({0, 0}), kBlue);
}

TEST_F(RenderSceneTest, ScrolledSpriteWrapsInsideItsRectangle) {
  SpriteRenderer* s = sprite("redblue", {0, 0});
  s->object().setLocalScale({8, 8});
  s->textureOffset = {0.5f, 0};
  draw();
  EXPECT_EQ(at({-0.5f, 0.1f}), kBlue);
  EXPECT_EQ(at({0.5f, 0.1f}), kRed);
  s->textureOffset = {2.25f, 0};  // whole turns do nothing: a quarter shows red, blue, blue, red
  draw();
  EXPECT_EQ(at({-0.75f, 0.1f}), kRed);
  EXPECT_EQ(at({-0.25f, 0.1f}), kBlue);
  EXPECT_EQ(at({0.75f, 0.1f}), kRed);
}

// What opaque sprites in front hide is left out, and only that: the picture is as if drawn whole.
TEST_F(RenderSceneTest, RowsHiddenByOpaqueSpritesInFrontAreLeftOut) {
  SpriteRenderer* back = sprite("red", {0, 0});
  SpriteRenderer* front = sprite("blue", {0, 0});
  for (SpriteRenderer* s : {back, front}) s->object().setLocalScale({16, 16});  // 4 units, 80 pixels
  front->sortingOrder = 1;
  draw();
  EXPECT_EQ(at({0, 0}), kBlue);
  EXPECT_EQ(rs.renderer().stats().quadsDrawn, 1) << "the red square behind is wholly hidden";

  front->color = {1, 1, 1, 0.5f};
  draw();
  EXPECT_EQ(rs.renderer().stats().quadsDrawn, 2) << "a see-through sprite hides nothing";
  EXPECT_NEAR(at({0, 0}).r, 128, 3);

  // Half way down: the red shows above the blue's top edge, up to the last pixel row.
  front->color = Color::white();
  front->object().setPosition({0, -2});
  draw();
  EXPECT_EQ(rs.renderer().stats().quadsDrawn, 2);
  EXPECT_EQ(at({0, 1.5f}), kRed);
  const Vec2 edge = camera->worldToScreen({0, 0});
  EXPECT_EQ(atPixel(int(edge.x), int(edge.y) - 1), kRed) << "no rows lost above the edge";
  EXPECT_EQ(atPixel(int(edge.x), int(edge.y) + 1), kBlue);

  // Rows with see-through pixels hide nothing: the red shows through the hole.
  front->sprite = "holed";
  front->object().setPosition({0, 0});
  draw();
  EXPECT_EQ(at({0, 0.75f}), kRed) << "through the hole";
  EXPECT_EQ(at({0, -1}), kBlue);
}

// A renderer's variant picks "<frame>@<variant>": painted by a recolor rule, or drawn (which wins);
// a frame with no such look draws as itself, and a missing look is no error.
TEST_F(RenderSceneTest, VariantDrawsTheFramesOwnLookOrFallsBackToIt) {
  SpriteRenderer* painted = sprite("red", {-3, 0});
  SpriteRenderer* drawn = sprite("redblue", {0, 0});
  drawn->object().setLocalScale({8, 8});
  SpriteRenderer* plain = sprite("blue", {3, 0});
  for (SpriteRenderer* s : {painted, drawn, plain}) s->variant = "painted";
  Log::clear();
  draw();
  EXPECT_EQ(at({-3, 0}), kBlue);
  EXPECT_EQ(at({0.5f, 0.1f}), kRed) << "the drawn bar is red where the plain one is blue";
  EXPECT_EQ(at({3, 0}), kBlue);
  EXPECT_EQ(Log::errorCount(), 0);
  painted->variant.clear();
  draw();
  EXPECT_EQ(at({-3, 0}), kRed);
}

// A camera with a bottom colour clears to bands running from its colour at the top to that one.
TEST_F(RenderSceneTest, BackgroundRunsInBandsFromTopToBottomColour) {
  camera->backgroundColorBottom = Color::white();
  draw();
  EXPECT_EQ(atPixel(160, 2), kBlack);
  EXPECT_EQ(atPixel(160, 177), (Rgba{255, 255, 255, 255}));
  const Rgba middle = atPixel(160, 95);
  EXPECT_GT(middle.r, 60);
  EXPECT_LT(middle.r, 200);
  EXPECT_EQ(middle.r, middle.b);
}

// Text commands from the UI: the string shows inside its rect, an outline adds its colour round
// the face, and a dilated face covers more pixels.
TEST_F(RenderSceneTest, TextIsDrawnInItsRectWithOutlineAndDilation) {
  UiDrawCommand c;
  c.kind = UiDrawCommand::Kind::Text;
  c.rect = {20, 40, 280, 60};
  c.text = "Velbrin 300";
  c.fontSize = 40;
  c.align = TextAlign::Center;
  c.color = {1, 1, 1, 1};
  c.outlineColor = {0, 1, 0, 1};
  auto drawText = [&](float outline, float dilate) {
    UiDrawList list;
    c.outlineWidth = outline;
    c.faceDilate = dilate;
    list.commands.push_back(c);
    rs.renderer().drawFrame(*engine, View{{0, 0}, 4.5f, Color::black()}, &list);
    pixels = rs.renderer().capture();
  };
  auto white = [](Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto green = [](Rgba p) { return p.g > 150 && p.r < 100; };
  auto lit = [](Rgba p) { return p.r + p.g + p.b > 0; };

  drawText(0, 0);
  const int face = countWhere(c.rect, white);
  EXPECT_GT(face, 300);
  EXPECT_EQ(countWhere({0, 0, 320, 40}, lit) + countWhere({0, 100, 320, 80}, lit), 0);  // nothing outside
  EXPECT_EQ(countWhere(c.rect, green), 0);

  drawText(0.3f, 0);
  EXPECT_GT(countWhere(c.rect, green), face / 2);

  drawText(0, 0.5f);
  EXPECT_GT(countWhere(c.rect, white), face * 5 / 4);
}

TEST_F(RenderSceneTest, ImageOfAHiddenCanvasIsNotDrawn) {
  UiSystem& ui = engine->add(std::make_unique<UiSystem>(*engine));
  Object* canvasObject = engine->createObject("Canvas");
  Canvas* canvas = canvasObject->addComponent<Canvas>();
  Object* box = engine->createObject("Box", canvasObject);
  auto* rt = box->addComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  Image* img = box->addComponent<Image>();
  img->color = {0, 1, 0, 1};
  draw();
  EXPECT_EQ(atPixel(160, 90), (Rgba{0, 255, 0, 255}));
  canvas->setEnabled(false);
  draw();
  EXPECT_EQ(atPixel(160, 90), kBlack);
}

TEST_F(RenderSceneTest, WorldTextAndParticlesDrawAmongSprites) {
  sprite("blue", {-3, 0})->object().setLocalScale({8, 8});
  Object* label = engine->createObject("Label");
  label->setPosition({-3, 0});
  auto* text = label->addComponent<TextMesh>();
  text->text = "-25";
  text->fontSize = 10;  // a line one unit high
  text->color = {1, 1, 1, 1};
  text->sortingOrder = 1;  // over the sprite

  Object* sparks = engine->createObject("Sparks");
  sparks->setPosition({3, 0});
  auto* ps = sparks->addComponent<ParticleSystem>();
  ps->startSpeed = {0, 0};
  ps->startLifetime = {10, 10};
  ps->startSize = {1, 1};
  ps->startColor = {1, 1, 0, 1};
  ps->rateOverTime = 0;
  ps->bursts = {{0, 5}};
  ps->play();
  ps->advance(0.05f);
  ASSERT_GT(ps->particleCount(), 0u);
  draw();
  const Vec2 tp = camera->worldToScreen({-3, 0});
  EXPECT_GT(countWhere({tp.x - 20, tp.y - 10, 40, 20}, [](Rgba p) { return p.r > 200 && p.g > 200; }), 20);
  EXPECT_EQ(at({3, 0}), (Rgba{255, 255, 0, 255}));
}

TEST_F(RenderSceneTest, HeadlessScreenshotIsWrittenForTheFrameAskedFor) {
  rs.drawEveryFrame = false;
  sprite("red", {0, 0})->object().setLocalScale({8, 8});
  const std::string path = (std::filesystem::temp_directory_path() / "velbrin_render_test.png").string();
  std::filesystem::remove(path);
  frames(1);
  EXPECT_FALSE(std::filesystem::exists(path));
  rs.requestScreenshot(path);
  frames(1);
  ASSERT_TRUE(rs.screenshotWritten());
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 180);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 90 * rgba->pitch + 160 * 4;
  EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), kRed);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);

  EXPECT_FALSE(rs.renderer().screenshot("/nonexistent-dir/x.png"));
  EXPECT_GE(Log::errorCount(), 1);
}

TEST_F(RenderSceneTest, MissingFrameIsReportedOnceAndDrawsNothing) {
  sprite("no_such_frame", {0, 0});
  draw();
  draw();
  EXPECT_EQ(Log::count("sprite frame 'no_such_frame' is not in the sprite atlas"), 1);
  EXPECT_EQ(at({0, 0}), kBlack);
}

}  // namespace
}  // namespace engine
