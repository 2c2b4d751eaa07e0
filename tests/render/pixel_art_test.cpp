/*
 * Covers the way from pixel art written as text to frames packed on atlas pages. The parser turns
 * text and a base palette into frames and returns the number of problems, which it also logs; the
 * sprite library collects several texts, applies recolor rules across them and packs the result;
 * the atlas is also tested alone with generated frames. Lookups by name give a region, and the
 * tests read the page's pixels through it to see what was really stored. The last test loads the
 * game's own folder and looks for the names the game needs.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.hpp"
#include "engine/render/pixel_art.hpp"
#include "engine/render/sprite_library.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class PixelArtTest : public testing::EngineTest {};

TEST_F(PixelArtTest, ReadsFramesWithPaletteOverBasePivotAndBorders) {
  Palette base{{'.', Rgba{}}, {'a', Rgba{1, 2, 3, 255}}};
  PixelArt art;
  // Six hex digits give an opaque colour and eight add the alpha, so 'a' becomes half transparent
  // with 0x80 = 128. The dot comes from the base palette, and a blank line ends a palette or a
  // frame.
  const char* text =
      "# a comment\n"
      "ppu 32\n"
      "palette\n"
      "a ff000080\n"
      "b 00ff00\n"
      "\n"
      "frame one pivot bottom border 1 0 1 0\n"
      "ab.\n"
      "ba.\n"
      "\n"
      "frame two pivot 1 2\n"
      "a\n";
  ASSERT_EQ(parsePixelArt(text, "t.txt", base, art), 0);
  ASSERT_EQ(art.frames.size(), 2u);
  const PixelFrame& one = art.frames[0];
  EXPECT_EQ(one.name, "one");
  EXPECT_EQ(one.width, 3);
  EXPECT_EQ(one.height, 2);
  EXPECT_EQ(one.pixels[0], (Rgba{255, 0, 0, 128}));  // the file's 'a' replaces the base's
  EXPECT_EQ(one.pixels[1], (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(one.pixels[2], (Rgba{}));
  EXPECT_FLOAT_EQ(one.pivotX, 1.5f);
  // Pivots are measured in pixels from the top left with y going down, so 'bottom' on a 3 × 2
  // frame is (1.5, 2).
  EXPECT_FLOAT_EQ(one.pivotY, 2.0f);
  EXPECT_EQ(one.border[0], 1);
  EXPECT_FLOAT_EQ(one.pixelsPerUnit, 32);
  EXPECT_FLOAT_EQ(art.frames[1].pivotX, 1);
  // This frame is a single pixel: a pivot given in numbers may lie outside its frame.
  EXPECT_FLOAT_EQ(art.frames[1].pivotY, 2);
}

// Each malformed input is reported as file:line:column with what was wrong; the good frame after
// it still loads.
TEST_F(PixelArtTest, MalformedFilesNameFileLineAndColumn) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Lines and columns count from 1. An option after "frame broken " starts at column 14, and a row
  // that is too short is reported at the first column it lacks, 3 for "aa" under "aaa". The base
  // palette holds only 'a', which makes 'z' unknown. Some expected texts are just the beginning of
  // the message.
  const Case cases[] = {
      {"palette\na 12345\n\nframe ok\na\n", "bad.txt:2:3: '12345' is not a colour"},
      {"palette\nab ff0000\n\nframe ok\na\n", "bad.txt:2:1: a palette line is one character and a colour"},
      {"frame broken\naaa\naza\n\nframe ok\na\n", "bad.txt:3:2: character 'z' is not in the palette"},
      {"frame broken\naaa\naa\n\nframe ok\na\n",
       "bad.txt:3:3: row is 2 pixels wide, the frame's first row 3"},
      {"frame broken\n\nframe ok\na\n", "bad.txt:1:1: frame 'broken' has no rows under it"},
      {"frame broken pivot x 1\na\n\nframe ok\na\n",
       "bad.txt:1:14: 'pivot' takes 'bottom', 'center' or two pixel"},
      {"frame broken shiny\na\n\nframe ok\na\n", "bad.txt:1:14: unknown frame option 'shiny'"},
      {"frame broken border 1 1 1\na\n\nframe ok\na\n", "bad.txt:1:14: 'border' takes four whole numbers"},
      {"frame broken border 1 0 1 0\na\n\nframe ok\na\n",
       "bad.txt:1:1: frame 'broken': borders are wider than"},
      {"sprite x\n\nframe ok\na\n", "bad.txt:1:1: expected 'ppu', 'palette', 'frame' or 'recolor', found"},
      {"ppu -4\nframe ok\na\n", "bad.txt:1:5: 'ppu' takes one positive number"},
      {"frame ok\na\n\nframe ok\na\n", "bad.txt:4:7: frame 'ok' is defined twice in this file"},
      {"recolor dusk\na a\n\nframe ok\na\n", "bad.txt:1:1: 'recolor' needs a variant name and at least one"},
      {"recolor dusk o\na z\n\nframe ok\na\n", "bad.txt:2:3: character 'z' is not in the palette"},
      {"recolor dusk o\naa a\n\nframe ok\na\n", "bad.txt:2:1: a recolor line is two palette characters"},
  };
  const Palette base{{'a', Rgba{9, 9, 9, 255}}};
  for (const Case& c : cases) {
    // Without this, the first line read below would belong to an earlier case.
    Log::clear();
    PixelArt art;
    // One mistake may lead to further reports, so the count is a lower bound and only the first
    // line is compared.
    EXPECT_GE(parsePixelArt(c.text, "bad.txt", base, art), 1) << c.text;
    ASSERT_FALSE(Log::lines().empty()) << c.text;
    EXPECT_NE(Log::lines()[0].text.find(c.expected), std::string::npos)
        << "got: " << Log::lines()[0].text << "\nwanted: " << c.expected;
    ASSERT_GE(art.frames.size(), 1u) << c.text;
    // Looking at the last frame leaves open whether the broken one before it was kept.
    EXPECT_EQ(art.frames.back().name, "ok");
  }
}

// A recolor rule paints copies of the frames its prefixes name, whichever file they come from; a
// frame drawn under the same name keeps its own pixels.
TEST_F(PixelArtTest, RecolorPaintsCopiesOfTheFramesItNames) {
  SpriteLibrary lib;
  const std::string palette = "palette\na 102030\nb 405060\nc 708090\n";
  ASSERT_EQ(lib.addText(palette + "\nframe monster_0\nab\n\nframe coin\na\n", "a.txt"), 0);
  // The rule stands in the second file but must also reach monster_0 from the first, whose own
  // palette has no 'Z'. It turns "ab" into 'Z' followed by an unchanged 'b'.
  ASSERT_EQ(lib.addText(palette + "Z ff0000\n\nrecolor dusk monster_\na Z\n\nframe monster_1\nba\n"
                                  "\nframe monster_1@dusk\ncc\n",
                        "b.txt"),
            0);
  // Comes after both texts are in, as a rule may name frames from either of them.
  lib.build();
  auto pixel = [&](const char* name, int x) {
    const SpriteRegion* r = lib.find(name);
    EXPECT_NE(r, nullptr) << name;
    // A gtest ASSERT cannot be used in a lambda that returns a value, so an unknown name is
    // reported above and leaves here before the region is read.
    if (!r) return Rgba{};
    const AtlasPage& page = lib.atlas().pages()[r->page];
    return page.pixels[size_t(r->y) * page.width + r->x + x];
  };
  EXPECT_EQ(pixel("monster_0@dusk", 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixel("monster_0@dusk", 1), (Rgba{0x40, 0x50, 0x60, 255})) << "colours without a rule stay";
  EXPECT_EQ(pixel("monster_0", 0), (Rgba{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(pixel("monster_1@dusk", 0), (Rgba{0x70, 0x80, 0x90, 255})) << "the drawn look wins";
  // The name does not begin with the rule's prefix "monster_", so no copy is made.
  EXPECT_EQ(lib.find("coin@dusk"), nullptr);
}

TEST_F(PixelArtTest, AtlasPacksWithoutOverlapAndCopiesEdgesIntoTheRim) {
  std::vector<PixelFrame> frames;
  for (int i = 0; i < 40; ++i) {
    PixelFrame f;
    f.name = "f" + std::to_string(i);
    f.width = 5 + i % 7;
    f.height = 3 + i % 5;
    // Each frame has a red value of its own, so a rim filled from a neighbour shows up. Full alpha
    // sets even frame 0, which is black, apart from empty page pixels.
    f.pixels.assign(size_t(f.width) * f.height, Rgba{uint8_t(i), 0, 0, 255});
    frames.push_back(f);
  }
  // With a rim of one pixel on each side the 40 frames need 2775 pixels, and a page has 1024, so
  // at least three pages are filled.
  SpriteAtlas atlas(32, 32);  // small pages, so several are needed
  atlas.build(frames);
  ASSERT_EQ(atlas.size(), frames.size());
  EXPECT_GT(atlas.pages().size(), 1u);
  // One set per page, because the same coordinates may be in use on several pages.
  std::vector<std::set<std::pair<int, int>>> used(atlas.pages().size());
  for (const PixelFrame& f : frames) {
    const SpriteRegion* r = atlas.find(f.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, f.width);
    const AtlasPage& page = atlas.pages()[r->page];
    // The rim round the frame repeats its edge: here every pixel of the frame's colour.
    for (int y = r->y - 1; y <= r->y + r->height; ++y)
      for (int x = r->x - 1; x <= r->x + r->width; ++x) {
        ASSERT_GE(x, 0);
        ASSERT_LT(x, page.width);
        EXPECT_EQ(page.pixels[size_t(y) * page.width + x], f.pixels[0]) << f.name;
        // The insert fails when the pixel is already taken. Rim pixels are entered too, so two
        // frames may not even share a rim.
        EXPECT_TRUE(used[r->page].insert({x, y}).second) << f.name << " overlaps another frame";
      }
  }
}

TEST_F(PixelArtTest, GameArtLoadsWithTheFramesTheLevelsName) {
  SpriteLibrary lib;
  EXPECT_EQ(lib.loadFolder(std::string(VELBRIN_CONTENT_DIR) + "/sprites"), 0);
  // The names with '@' are variants for one area, looked up in the same way as plain frames.
  for (const char* name : {"hero_idle_0",      "hero_run_0",
                           "hero_run_5",       "hero_jump_0",
                           "hero_jump_1",      "hero_slash1_0",
                           "hero_slash2_2",    "hero_slash3_2",
                           "hero_throw_0",     "hero_hurt_0",
                           "ground_top",       "ground_fill",
                           "ground_top_left",  "ground_top_right",
                           "coin_0",           "health_pack",
                           "ammo_pack",        "shuriken_0",
                           "monster_walk_0",   "monster_attack_0",
                           "monster_hurt_0",   "finish_flag_0",
                           "ui_button",        "ui_panel",
                           "ui_bar_back",      "ui_bar_fill",
                           "icon_heart",       "icon_coin",
                           "icon_shuriken",    "icon_clock",
                           "icon_pause",       "icon_home",
                           "icon_retry",       "bg_valley_far",
                           "bg_caves_far",     "bg_fortress_near",
                           "ground_top@woods", "monster_walk_0@fortress",
                           "ui_btn_jump",      "ui_joystick_base"})
    EXPECT_NE(lib.find(name), nullptr) << name;
  const SpriteRegion* hero = lib.find("hero_idle_0");
  ASSERT_NE(hero, nullptr);
  // The pivot's y counts down from the top, so a value equal to the height is the lower edge of
  // the frame.
  EXPECT_FLOAT_EQ(hero->pivotY, static_cast<float>(hero->height));  // standing on its feet
  EXPECT_EQ(lib.atlas().pages().size(), 1u);                        // one texture for the whole game
}

}  // namespace
}  // namespace engine
