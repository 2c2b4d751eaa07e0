#include <gtest/gtest.h>

#include "engine/content/level_layout.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

TEST(LevelLayout, ParsesHeaderLegendAndGridWithRowZeroAtTheBottom) {
  Log::setEcho(false);
  Log::clear();
  auto layout = LevelLayout::parse(
      "map: 1\n"
      "music: level1\n"
      "legend:\n"
      "  # = ground\n"
      "  C = prefab:Coin\n"
      "---\n"
      "..C.\n"
      "####\n"
      "#..#\n",
      "test.level");
  ASSERT_TRUE(layout) << (Log::lines().empty() ? "" : Log::lines().back().text);
  EXPECT_EQ(layout->value("map"), "1");
  EXPECT_EQ(layout->value("music"), "level1");
  EXPECT_EQ(layout->width, 4);
  EXPECT_EQ(layout->height, 3);
  EXPECT_TRUE(layout->isGround(0, 0));
  EXPECT_FALSE(layout->isGround(1, 0));
  ASSERT_EQ(layout->placements.size(), 1u);
  EXPECT_EQ(layout->placements[0].meaning, "prefab:Coin");
  EXPECT_EQ(layout->placements[0].column, 2);
  EXPECT_EQ(layout->placements[0].row, 2);
}

TEST(LevelLayout, GroundMergesIntoFewRectanglesCoveringEveryCellOnce) {
  auto layout = LevelLayout::parse(
      "legend:\n  # = ground\n---\n"
      "......##\n"
      "##....##\n"
      "########\n"
      "########\n",
      "merge.level");
  ASSERT_TRUE(layout);
  auto rects = layout->groundRects();
  int cells = 0;
  std::vector<std::vector<int>> cover(layout->height, std::vector<int>(layout->width, 0));
  for (const auto& r : rects)
    for (int y = r.row; y < r.row + r.height; ++y)
      for (int x = r.column; x < r.column + r.width; ++x) {
        ++cover[y][x];
        ++cells;
      }
  for (int y = 0; y < layout->height; ++y)
    for (int x = 0; x < layout->width; ++x) EXPECT_EQ(cover[y][x], layout->isGround(x, y) ? 1 : 0) << x << "," << y;
  EXPECT_EQ(cells, 8 + 8 + 4 + 2);
  EXPECT_EQ(rects.size(), 3u) << "two full rows stack into one; the two pillars' rows each stay";
}

TEST(LevelLayout, ErrorsNameFileLineAndColumn) {
  Log::setEcho(false);
  Log::clear();
  auto layout = LevelLayout::parse(
      "map 1\n"
      "legend:\n"
      "  # = ground\n"
      "  X = lava\n"
      "---\n"
      "..?.\n"
      "####\n",
      "bad.level");
  EXPECT_FALSE(layout);
  EXPECT_TRUE(Log::contains("bad.level:1:1: a header line is 'key: value'"));
  EXPECT_TRUE(Log::contains("bad.level:4:7: a meaning is 'ground' or 'prefab:Name', found 'lava'"));
  EXPECT_TRUE(Log::contains("bad.level:6:3: glyph '?' is not in the legend"));
  EXPECT_FALSE(LevelLayout::parse("map: 1\n", "nogrid.level"));
  EXPECT_TRUE(Log::contains("nogrid.level:2:1: no grid: the grid follows a line '---'"));
}

}  // namespace
}  // namespace engine
