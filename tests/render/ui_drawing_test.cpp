#include <gtest/gtest.h>

#include <memory>

#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/anim/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/object_view.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/engine_fixture.hpp"

// Panels, clipping and fitted text as the player sees them, at the window sizes we ship for.
namespace engine {
namespace {

// A sliced frame of one colour: any seam between its nine parts shows as a black line.
constexpr const char* kArt = R"(palette
g 00ff00
. none

frame slab border 2 2 2 3
gggggggg
gggggggg
gggggggg
gggggggg
gggggggg
gggggggg
gggggggg
)";

class UiDrawingTest : public testing::EngineTest {
 protected:
  void open(int w, int h) {
    renderer = std::make_unique<Renderer>();
    RendererSettings s;
    s.width = w;
    s.height = h;
    ASSERT_TRUE(renderer->open(s));
    ASSERT_EQ(renderer->sprites().addText(kArt, "test.txt"), 0);
    renderer->uploadSprites();
  }
  void draw(const UiDrawList& list) {
    renderer->drawFrame(*engine, View{{0, 0}, 4.5f, Color::black()}, &list);
    pixels = renderer->capture();
  }
  // Lays out the engine's canvases for the output and draws them.
  void drawCanvases() {
    UiDrawList list;
    ui.buildDrawList(renderer->width(), renderer->height(), list);
    draw(list);
  }
  Rgba atPixel(int x, int y) const { return pixels[size_t(y) * renderer->width() + size_t(x)]; }
  int countWhere(UiRect r, auto pred) const {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
      for (int x = int(r.x); x < int(r.x + r.w); ++x) n += pred(atPixel(x, y));
    return n;
  }
  Object* box(Object* parent, Vec2 at, Vec2 size) {
    Object* o = engine->createObject("Box", parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->sizeDelta = size;
    o->setLocalPosition(at);
    return o;
  }

  std::unique_ptr<Renderer> renderer;
  UiSystem& ui = engine->add(std::make_unique<UiSystem>(*engine));
  std::vector<Rgba> pixels;
};

bool green(Rgba p) { return p.g == 255 && p.r == 0 && p.b == 0; }
bool lit(Rgba p) { return p.r + p.g + p.b > 0; }

TEST_F(UiDrawingTest, SlicedPanelsHaveNoSeamsAtAnyWindowSizeOrPlace) {
  struct Size {
    int w, h;
  };
  const UiRect places[] = {{10.3f, 7.6f, 123.45f, 61.7f}, {200.5f, 100.25f, 333.3f, 17.9f}, {51.9f, 300.1f, 7.3f, 40.6f}};
  for (Size size : {Size{1280, 720}, Size{1920, 1080}, Size{2340, 1080}, Size{1003, 577}}) {
    open(size.w, size.h);
    for (const UiRect& r : places) {
      UiDrawList list;
      UiDrawCommand c;
      c.rect = r;
      c.sprite = "slab";
      list.commands.push_back(c);
      draw(list);
      // Every whole pixel inside the rect is covered; nothing leaks a pixel beyond it.
      const UiRect inner{std::ceil(r.x), std::ceil(r.y), std::floor(r.x + r.w) - std::ceil(r.x),
                         std::floor(r.y + r.h) - std::ceil(r.y)};
      EXPECT_EQ(countWhere(inner, green), int(inner.w) * int(inner.h))
          << "a seam in a " << r.w << " x " << r.h << " panel at " << size.w << " x " << size.h;
      const UiRect outer{std::floor(r.x) - 1, std::floor(r.y) - 1, std::ceil(r.w) + 3, std::ceil(r.h) + 3};
      EXPECT_EQ(countWhere({0, 0, float(size.w), float(size.h)}, lit), countWhere(outer, lit));
    }
  }
}

TEST_F(UiDrawingTest, AMaskClipsItsChildrenToItsRectAndNotItself) {
  open(1280, 720);
  Object* canvasObject = engine->createObject("Canvas");
  canvasObject->addComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  // Canvas units are output pixels, y up from the bottom left; the panel sits at the centre.
  Object* panel = box(canvasObject, {0, 0}, {400, 200});
  panel->addComponent<Image>()->color = {0, 0, 1, 1};
  panel->addComponent<RectMask>();
  Object* roll = box(panel, {0, -150}, {300, 300});  // hangs out below the panel
  roll->addComponent<Image>()->color = {1, 0, 0, 1};
  Object* note = box(roll, {0, -100}, {600, 60});  // wider than the panel, and lower still
  note->addComponent<Text>()->text = "THANK YOU FOR PLAYING";

  drawCanvases();
  const UiRect panelBox{440, 260, 400, 200};
  auto red = [](Rgba p) { return p.r == 255 && p.g == 0; };
  EXPECT_GT(countWhere(panelBox, red), 300 * 50);
  EXPECT_EQ(countWhere({0, 0, 1280, 260}, lit), 0) << "nothing above the panel";
  EXPECT_EQ(countWhere({0, 460, 1280, 260}, lit), 0) << "nothing below it: the roll is cut off";

  panel->getComponent<RectMask>()->setEnabled(false);
  drawCanvases();
  EXPECT_GT(countWhere({0, 460, 1280, 260}, red), 300 * 100) << "without the mask the roll shows in full";
}

TEST_F(UiDrawingTest, AnObjectViewDrawsItsTargetIntoItsRectAtTheViewsScale) {
  open(1280, 720);
  // A figure far from the camera (which looks at the origin, 9 units high).
  Object* figure = engine->createObject("Figure");
  figure->setPosition({200, 50});
  figure->addComponent<SpriteRenderer>()->sprite = "slab";  // 8 x 7 pixels, 16 a unit
  Object* canvasObject = engine->createObject("Canvas");
  canvasObject->addComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  Object* frame = box(canvasObject, {-300, 100}, {200, 200});  // output box 240, 160 .. 440, 360
  auto* view = frame->addComponent<ObjectView>();
  view->target = figure;
  view->viewHeight = 1.5625f;  // 200 pixels for 1.5625 units: 128 a unit, 8 an art pixel

  drawCanvases();
  EXPECT_EQ(countWhere({240, 160, 200, 200}, green), 64 * 56) << "the whole slab, 8 pixels an art pixel";
  EXPECT_EQ(countWhere({308, 232, 64, 56}, green), 64 * 56) << "centred on the figure";
  EXPECT_EQ(countWhere({0, 0, 1280, 720}, green), 64 * 56) << "nowhere else";

  view->viewCentre = {0.25f, 0};  // the figure's right edge at the middle
  drawCanvases();
  EXPECT_EQ(countWhere({276, 232, 64, 56}, green), 64 * 56);
  figure->setActive(false);
  drawCanvases();
  EXPECT_EQ(countWhere({0, 0, 1280, 720}, lit), 0) << "an inactive target shows nothing";
}

TEST_F(UiDrawingTest, BestFitTextShrinksAndWrapsIntoItsBox) {
  open(1280, 720);
  auto drawText = [&](const std::string& text, UiRect r, bool bestFit) {
    UiDrawList list;
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Text;
    c.rect = r;
    c.text = text;
    c.fontSize = 60;
    c.align = TextAlign::Center;
    c.bestFit = bestFit;
    c.minFontSize = 8;
    list.commands.push_back(c);
    draw(list);
  };
  struct Case {
    const char* text;
    UiRect rect;
  };
  const Case cases[] = {
      {"PERINGKAT", {500, 300, 150, 40}},                    // one word, too wide: shrinks
      {"NAMA PENGGUNA : TIDAK TERHUBUNG", {400, 200, 300, 130}},  // wraps, then shrinks
      {"PLAY GAMES", {100, 100, 120, 30}},
  };
  for (const Case& c : cases) {
    drawText(c.text, c.rect, true);
    const int inside = countWhere(c.rect, lit);
    EXPECT_GT(inside, 100) << c.text << " is still drawn";
    EXPECT_EQ(countWhere({0, 0, 1280, 720}, lit), inside) << c.text << " stays inside its box";
    drawText(c.text, c.rect, false);
    EXPECT_GT(countWhere({0, 0, 1280, 720}, lit), countWhere(c.rect, lit)) << c.text << " overflows without best fit";
  }
}

}  // namespace
}  // namespace engine
