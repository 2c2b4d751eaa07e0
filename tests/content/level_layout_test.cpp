/*
 * Checks the parser that turns level text into header values, a legend and a grid, and the step
 * that merges ground cells into rectangles. Each test passes the text inline, with a made-up file
 * name that shows up in the messages. Parsing gives an empty result when it finds errors and
 * reports them through the global log, so the tests that look for messages clear the log first.
 * Lines and columns in messages count from 1, while grid columns and rows count from 0 with row 0
 * at the bottom.
 */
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
  // Row 0 is the last text line, "#..#". The coin stands in the first of three grid lines, so its
  // row is 2.
  EXPECT_TRUE(layout->isGround(0, 0));
  EXPECT_FALSE(layout->isGround(1, 0));
  // Ground cells and dots make no placement; the coin is the one glyph left over.
  ASSERT_EQ(layout->placements.size(), 1u);
  EXPECT_EQ(layout->legend.at(layout->placements[0].glyph).name, "Coin");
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
  // Counts how often each cell is covered, so that both a gap and an overlap show up; the sum of
  // the areas alone could hide one behind the other.
  std::vector<std::vector<int>> cover(layout->height, std::vector<int>(layout->width, 0));
  for (const auto& r : rects)
    for (int y = r.row; y < r.row + r.height; ++y)
      for (int x = r.column; x < r.column + r.width; ++x) {
        ++cover[y][x];
        ++cells;
      }
  for (int y = 0; y < layout->height; ++y)
    for (int x = 0; x < layout->width; ++x)
      EXPECT_EQ(cover[y][x], layout->isGround(x, y) ? 1 : 0) << x << "," << y;
  EXPECT_EQ(cells, 8 + 8 + 4 + 2);
  // Three are enough: 8 by 2 for the lower rows, 2 by 1 for the left pillar and 2 by 2 for the
  // right one.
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
  // All three messages come from a single parse, so the parser has to carry on after an error
  // instead of stopping at the first.
  EXPECT_TRUE(Log::contains("bad.level:1:1: a header line is 'key: value'"));
  EXPECT_TRUE(Log::contains(
      "bad.level:4:7: a meaning is 'ground', 'prefab:Name', 'barrier:K' or 'trigger:K', found 'lava'"));
  EXPECT_TRUE(Log::contains("bad.level:6:3: glyph '?' is not in the legend"));
  EXPECT_FALSE(LevelLayout::parse("map: 1\n", "nogrid.level"));
  EXPECT_TRUE(Log::contains("nogrid.level:2:1: no grid: the grid follows a line '---'"));
}

TEST(LevelLayout, LegendEntriesCarrySettingsAndSectionsWithTheirColumns) {
  Log::setEcho(false);
  Log::clear();
  auto layout = LevelLayout::parse(
      "legend:\n"
      "  # = ground\n"
      "  h = prefab:Monster AIName=monster_hairy   sesion=sesion_2 title=\"two words\"\n"
      "  | = barrier:2\n"
      "  ! = trigger:2\n"
      "---\n"
      ".!h|\n"
      "####\n",
      "sections.level");
  ASSERT_TRUE(layout) << (Log::lines().empty() ? "" : Log::lines().back().text);
  const auto& h = layout->legend.at('h');
  EXPECT_EQ(h.kind, LevelLayout::LegendEntry::Kind::Prefab);
  ASSERT_EQ(h.settings.size(), 3u);
  EXPECT_EQ(h.settings[1].key, "sesion");
  EXPECT_EQ(h.settings[1].value, "sesion_2");
  // The column is that of the key in the text line, counted from 1: the prefab ends at 20, AIName
  // fills 22 to 41, and three spaces push this key to 45.
  EXPECT_EQ(h.settings[1].column, 45);
  // The quotes stay in the value; they keep the space inside from splitting the setting in two.
  EXPECT_EQ(h.settings[2].value, "\"two words\"");
  EXPECT_EQ(layout->legend.at('|').kind, LevelLayout::LegendEntry::Kind::Barrier);
  EXPECT_EQ(layout->legend.at('!').section, 2);
  ASSERT_EQ(layout->placements.size(), 3u);
  EXPECT_EQ(layout->placements[0].line, 7);
  EXPECT_EQ(layout->placements[0].lineColumn, 2);

  Log::clear();
  EXPECT_FALSE(
      LevelLayout::parse("legend:\n"
                         "  # = ground speed=2\n"
                         "  | = barrier:6\n"
                         "  h = prefab:Monster AIName\n"
                         "  x = prefab:\n"
                         "---\n"
                         "#\n",
                         "bad.level"));
  EXPECT_TRUE(Log::contains("bad.level:2:14: ground takes no settings"));
  EXPECT_TRUE(Log::contains("bad.level:3:15: a section is 0 to 5, found '6'"));
  EXPECT_TRUE(Log::contains("bad.level:4:22: a setting is 'field=value', found 'AIName'"));
  // With no name after the colon the whole meaning is rejected, so the column is that of "prefab:"
  // and not of the spot where the name belongs.
  EXPECT_TRUE(Log::contains(
      "bad.level:5:7: a meaning is 'ground', 'prefab:Name', 'barrier:K' or 'trigger:K', found 'prefab:'"));
}

}  // namespace
}  // namespace engine
