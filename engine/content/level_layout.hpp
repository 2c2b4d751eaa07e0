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
//     h = prefab:Monster AIName=monster_hairy sesion=sesion_1 name=Guard
//     | = barrier:1
//     ! = trigger:1
//   ---
//   ......C..!..h..|..
//   ##################
//
// A meaning is "ground", "prefab:Name" followed by settings "field=value" for the copy, or the
// barrier or trigger line of a section ("barrier:K", "trigger:K", K from 0 to 5).
// Errors name the file, the line and the column.
struct LevelLayout {
  static constexpr int kSections = 6;

  // One "key=value" of a legend entry, with where it stands in the file.
  struct Setting {
    std::string key, value;
    int line, column;
  };
  struct LegendEntry {
    enum class Kind { Ground, Prefab, Barrier, Trigger };
    Kind kind = Kind::Ground;
    std::string name;  // the template of a prefab
    int section = 0;   // of a barrier or trigger line
    std::vector<Setting> settings;
    int line = 0, column = 0;  // of the glyph
  };
  struct Placement {
    char glyph;  // its entry is legend.at(glyph)
    int column, row;
    int line, lineColumn;  // where the cell stands in the file
  };
  struct Rect {  // in tiles: the cells [column, column + width) × [row, row + height)
    int column, row, width, height;
  };

  std::string file;
  std::map<std::string, std::string> header;
  std::map<char, LegendEntry> legend;
  int width = 0, height = 0;
  std::vector<std::string> rows;      // rows[0] is the bottom row, padded to width with '.'
  std::vector<Placement> placements;  // every non-empty cell whose meaning is not "ground"

  char at(int column, int row) const;
  bool isGround(int column, int row) const;
  // Ground cells merged into few rectangles (rows first, then equal runs stacked).
  std::vector<Rect> groundRects() const;
  std::optional<std::string> value(const std::string& key) const;
  // "file:line:column: what", the form of every layout error.
  std::string where(int line, int column, const std::string& what) const;

  // Parses text; on errors logs each (file:line:column: what) and returns nullopt.
  static std::optional<LevelLayout> parse(const std::string& text, const std::string& file);
  static std::optional<LevelLayout> load(const std::string& path);
};

}  // namespace engine
