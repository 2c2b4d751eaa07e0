/*
 * Checks where UI elements land in output pixels and which of them are drawn, in what order. Each
 * test builds objects under canvases, then calls ui.layout to read placements or ui.buildDrawList
 * to read draw commands. Both results are snapshots, so every change to an object, a canvas or the
 * clock needs another call before it shows. Canvas positions have y up from the bottom, output
 * rectangles y down from the top, and a canvas unit is one pixel at 1920 x 1080.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/screen_fog.hpp"
#include "engine/ui/text.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

using LayoutTest = UiTest;

// The tolerance covers expected values written to three decimals, such as 133.333. The label tells
// which rectangle failed, since the reported line is in here.
void expectRect(const UiRect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 0.01f) << what;
  EXPECT_NEAR(r.y, y, 0.01f) << what;
  EXPECT_NEAR(r.w, w, 0.01f) << what;
  EXPECT_NEAR(r.h, h, 0.01f) << what;
}

TEST_F(LayoutTest, AnchoredRectsFollowTheOutputSize) {
  Canvas* c = canvas("Canvas");
  // A 200 × 200 button 40 units in from the bottom-right corner.
  Object* corner = rect(&c->object(), "Corner", {1, 0}, {1, 0}, {-40, 40}, {200, 200});
  // A bar stretched along the top edge, 100 units tall, and a label centred in it.
  Object* bar = rect(&c->object(), "Bar", {0, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  // With the anchors at the left and right ends of the top edge, the width is the canvas's plus a
  // size of 0, while the height stays 100.
  bar->getComponent<RectTransform>()->anchorMax = {1, 1};
  Object* label = rect(bar, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 50});

  struct Case {
    int w, h;
    CanvasScreenMatch mode;
    float match;
    UiRect corner, bar, label;
  };
  const auto byMatch = CanvasScreenMatch::MatchWidthOrHeight, expand = CanvasScreenMatch::Expand;
  // At the reference size the corner button's right edge is 1920 - 40 = 1880 and its bottom 1080 -
  // 40 = 1040, so its box starts at 1680, 840. The label starts at (1920 - 300) / 2 = 810. On 1024
  // x 768 the unit is the smaller of 1024 / 1920 and 768 / 1080, 0.533 pixels, so 200 units become
  // 106.667.
  const Case cases[] = {
      {1920, 1080, byMatch, 0.5f, {1680, 840, 200, 200}, {0, 0, 1920, 100}, {810, 25, 300, 50}},
      // Two thirds of the reference: everything shrinks with it.
      {1280,
       720,
       byMatch,
       0.5f,
       {1120, 560, 133.333f, 133.333f},
       {0, 0, 1280, 66.667f},
       {540, 16.667f, 200, 33.333f}},
      // A wider phone matched on height: the same unit size, a wider canvas.
      {2400, 1080, byMatch, 1, {2160, 840, 200, 200}, {0, 0, 2400, 100}, {1050, 25, 300, 50}},
      // Expanded, the wider phone is matched on its height and a 4:3 screen on its width, so the
      // reference's 1920 x 1080 fits whole in both.
      {2400, 1080, expand, 0, {2160, 840, 200, 200}, {0, 0, 2400, 100}, {1050, 25, 300, 50}},
      {1024,
       768,
       expand,
       0,
       {896, 640, 106.667f, 106.667f},
       {0, 0, 1024, 53.333f},
       {432, 13.333f, 160, 26.667f}},
  };
  for (const Case& k : cases) {
    // One canvas serves all cases, so both settings are written each time.
    c->screenMatchMode = k.mode;
    c->matchWidthOrHeight = k.match;
    ui.layout(k.w, k.h);
    expectRect(ui.nodeOf(corner)->placement.box(), k.corner.x, k.corner.y, k.corner.w, k.corner.h, "corner");
    expectRect(ui.nodeOf(bar)->placement.box(), k.bar.x, k.bar.y, k.bar.w, k.bar.h, "bar");
    expectRect(ui.nodeOf(label)->placement.box(), k.label.x, k.label.y, k.label.w, k.label.h, "label");
  }

  // The game sets a button's width and height; a stretched rect's size counts its parent.
  corner->getComponent<RectTransform>()->setSize({230, 230});
  bar->getComponent<RectTransform>()->setHeight(120);
  // The canvas still has the last case's expand mode, but at the reference size the unit is one
  // pixel in either mode.
  ui.layout(1920, 1080);
  // The pivot is the button's bottom-right corner, which stays at 1880, 1040 while the box grows
  // up and to the left: 1880 - 230 = 1650 and 1040 - 230 = 810.
  expectRect(ui.nodeOf(corner)->placement.box(), 1650, 810, 230, 230, "resized corner");
  expectRect(ui.nodeOf(bar)->placement.box(), 0, 0, 1920, 120, "taller bar");
  EXPECT_FLOAT_EQ(bar->getComponent<RectTransform>()->size().x, 1920);
}

TEST_F(LayoutTest, RotationAndScaleCarryIntoTheDrawList) {
  Canvas* c = canvas("Canvas");
  Object* spinner = box(&c->object(), "Spinner", {960, 540}, {100, 100});
  spinner->addComponent<Image>();
  spinner->setLocalRotation(30);
  spinner->setLocalScale({2, 2});
  // Placed from the parent's bottom-left corner, 50, 50 is the spinner's own centre.
  Text* t = box(spinner, "Label", {50, 50}, {100, 20})->addComponent<Text>();
  t->text = "LOADING";
  t->fontSize = 10;

  UiDrawList list;
  ui.buildDrawList(1280, 720, list);
  ASSERT_EQ(list.commands.size(), 2u);
  // The rectangle is the box before rotation, with the angle given separately. Its side is 100
  // units, doubled by the object's scale, times 2/3 for the smaller output.
  expectRect(list.commands[0].rect, 640 - 66.667f, 360 - 66.667f, 133.333f, 133.333f, "spinner");
  EXPECT_NEAR(list.commands[0].rotation, 30, 1e-3f);
  EXPECT_NEAR(list.commands[1].rotation, 30, 1e-3f);
  // The font size goes through the same scales as the box: 10 * 2 * 2/3 = 13.333.
  EXPECT_NEAR(list.commands[1].fontSize, 10 * 2 * (2.0f / 3), 1e-3f);
}

TEST_F(LayoutTest, WorldCanvasIsPlacedThroughTheView) {
  Canvas* sign = canvas("Sign");
  sign->renderMode = CanvasRenderMode::WorldSpace;
  // A world canvas takes its size from its own rectangle instead of the output's.
  sign->object().addComponent<RectTransform>()->sizeDelta = {200, 100};
  sign->object().setPosition({3, 2});
  sign->object().setLocalScale({0.01f, 0.01f});  // 200 × 100 canvas units = 2 × 1 world units
  sign->object().addComponent<Image>();

  UiDrawList list;
  ui.buildDrawList(1920, 1080, list);
  EXPECT_TRUE(list.commands.empty());  // no camera view, no world canvases

  // 100 pixels per world unit, the world origin at the output's centre, y up.
  ui.setWorldView(Affine2{100, 0, 0, -100, 960, 540});
  ui.buildDrawList(1920, 1080, list);
  ASSERT_EQ(list.commands.size(), 1u);
  // The sign's centre at 3, 2 maps to 960 + 300 = 1260 and 540 - 200 = 340. Its 2 x 1 world units
  // are 200 x 100 pixels, so half of each is taken off to get the top-left corner.
  expectRect(list.commands[0].rect, 960 + 300 - 100, 540 - 200 - 50, 200, 100, "sign");
}

TEST_F(LayoutTest, DrawListSkipsHiddenCanvasesAndDisabledImagesInSortOrder) {
  Canvas* top = canvas("Top", 5);
  Canvas* back = canvas("Back", -1);
  Canvas* hidden = canvas("Hidden", 9);
  // Each sprite is named after its element, so the order of drawing can be read from the commands.
  auto image = [&](Canvas* c, const char* name) {
    Image* i = box(&c->object(), name, {960, 540}, {10, 10})->addComponent<Image>();
    i->sprite = name;
    return i;
  };
  image(top, "top");
  image(back, "back");
  image(hidden, "hidden");
  Image* off = image(top, "off");
  Image* inactive = image(back, "inactive");
  hidden->setEnabled(false);
  off->setEnabled(false);
  inactive->object().setActive(false);
  // A canvas inside another can be switched off alone: its image disappears while the parent's
  // "top" is still drawn.
  Canvas* nested = canvas("Nested");
  nested->object().setParent(&top->object(), false);
  image(nested, "nested");
  nested->setEnabled(false);

  UiDrawList list;
  ui.buildDrawList(1920, 1080, list);
  std::vector<std::string> drawn;
  for (const auto& cmd : list.commands) drawn.push_back(cmd.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"back", "top"}));

  // Deactivating the object hides its canvas with everything below it, including the nested one.
  // "Hidden" is enabled again and, with order 9, comes after "Back".
  top->object().setActive(false);
  hidden->setEnabled(true);
  ui.buildDrawList(1920, 1080, list);
  drawn.clear();
  for (const auto& cmd : list.commands) drawn.push_back(cmd.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"back", "hidden"}));
}

TEST_F(LayoutTest, CameraCanvasesDrawWithTheOverlaysByTheirOrder) {
  // A loading screen switched to the camera must still cover the menu under it.
  Canvas* menu = canvas("Menu", 0);
  Canvas* loading = canvas("Loading", 80);
  // Same order as the menu but drawn by the camera: a tie puts the camera canvas beneath the
  // overlay, although it was created later.
  Canvas* tied = canvas("Tied", 0);
  loading->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  tied->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  for (Canvas* c : {menu, loading, tied})
    box(&c->object(), c->object().name().c_str(), {960, 540}, {10, 10})->addComponent<Image>()->sprite =
        c->object().name();

  UiDrawList list;
  ui.buildDrawList(1920, 1080, list);
  std::vector<std::string> drawn;
  for (const auto& cmd : list.commands) drawn.push_back(cmd.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Tied", "Menu", "Loading"}));
}

TEST_F(LayoutTest, FogLiesUnderTheCanvasesWhileEnabledAndRepeatsWithTheClock) {
  Canvas* c = canvas("Canvas");
  box(&c->object(), "Panel", {960, 540}, {10, 10})->addComponent<Image>()->sprite = "panel";
  // The fog sits on a plain object outside any canvas and still adds its commands to the draw
  // list.
  ScreenFog* fog = eng().createObject("Main Camera")->addComponent<ScreenFog>();
  fog->bands = 4;

  UiDrawList first, again, later;
  ui.buildDrawList(1920, 1080, first);
  ASSERT_GT(first.commands.size(), 4u);
  EXPECT_EQ(first.commands.back().sprite, "panel");
  std::vector<float> tops;
  // Leaves out the last command, the panel. Writing i + 1 < size also avoids the unsigned wrap of
  // size - 1 on an empty list.
  for (size_t i = 0; i + 1 < first.commands.size(); ++i) {
    const UiDrawCommand& haze = first.commands[i];
    EXPECT_EQ(haze.rect.w, 1920);
    EXPECT_GT(haze.color.a, 0);
    // Each haze piece is fainter than the fog's own colour but never fully clear.
    EXPECT_LT(haze.color.a, fog->color.a);
    tops.push_back(haze.rect.y);
  }
  auto topsOf = [](const UiDrawList& l) {
    std::vector<float> t;
    for (size_t i = 0; i + 1 < l.commands.size(); ++i) t.push_back(l.commands[i].rect.y);
    return t;
  };
  // The clock has not moved since the first list, so the haze must be in the same place: building
  // a list does not itself advance the drift.
  ui.buildDrawList(1920, 1080, again);
  // Half a second at the default frame time.
  frames(30);
  ui.buildDrawList(1920, 1080, later);
  EXPECT_EQ(topsOf(again), tops);
  EXPECT_NE(topsOf(later), tops);  // it drifts with the clock

  fog->setEnabled(false);
  ui.buildDrawList(1920, 1080, first);
  // Only the panel remains.
  EXPECT_EQ(first.commands.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
