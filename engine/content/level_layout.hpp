#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A level drawn as text: a header of "key: value" lines, a legend of "glyph = meaning" lines,
// then the grid after a line "---". One character is one tile of one world unit; the bottom row
// of the grid is row 0 and the left column is column 0. '.' and ' ' are empty. Example:
//
//   map: 1
//   legend:
//     # = ground
//     C = prefab:Coin
//   ---
//   ......C.....
//   ############
//
// Errors name the file, the line and the column.
struct LevelLayout {
  struct Placement {
    char glyph;
    std::string meaning;  // the legend text, e.g. "prefab:Coin"
    int column, row;
  };
  struct Rect {  // in tiles: the cells [column, column + width) × [row, row + height)
    int column, row, width, height;
  };

  std::string file;
  std::map<std::string, std::string> header;
  std::map<char, std::string> legend;
  int width = 0, height = 0;
  std::vector<std::string> rows;  // rows[0] is the bottom row, padded to width with '.'
  std::vector<Placement> placements;  // every non-empty cell whose meaning is not "ground"

  char at(int column, int row) const;
  bool isGround(int column, int row) const;
  // Ground cells merged into few rectangles (rows first, then equal runs stacked).
  std::vector<Rect> groundRects() const;
  std::optional<std::string> value(const std::string& key) const;

  // Parses text; on errors logs each (file:line:column: what) and returns nullopt.
  static std::optional<LevelLayout> parse(const std::string& text, const std::string& file);
  static std::optional<LevelLayout> load(const std::string& path);
};

}  // namespace engine
