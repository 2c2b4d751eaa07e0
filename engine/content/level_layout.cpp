#include "engine/content/level_layout.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"

namespace engine {
namespace {
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}
bool isEmptyGlyph(char c) { return c == '.' || c == ' '; }
}  // namespace

char LevelLayout::at(int column, int row) const {
  if (row < 0 || row >= height || column < 0 || column >= width) return '.';
  return rows[row][column];
}

bool LevelLayout::isGround(int column, int row) const {
  char c = at(column, row);
  auto it = legend.find(c);
  return it != legend.end() && it->second == "ground";
}

std::optional<std::string> LevelLayout::value(const std::string& key) const {
  auto it = header.find(key);
  if (it == header.end()) return std::nullopt;
  return it->second;
}

std::vector<LevelLayout::Rect> LevelLayout::groundRects() const {
  // Horizontal runs per row, then a run identical to one directly below extends that rectangle.
  std::vector<Rect> done, open;
  for (int r = 0; r < height; ++r) {
    std::vector<Rect> runs;
    for (int c = 0; c < width;) {
      if (!isGround(c, r)) {
        ++c;
        continue;
      }
      int start = c;
      while (c < width && isGround(c, r)) ++c;
      runs.push_back({start, r, c - start, 1});
    }
    std::vector<Rect> next;
    for (const Rect& run : runs) {
      bool extended = false;
      for (auto it = open.begin(); it != open.end(); ++it)
        if (it->column == run.column && it->width == run.width && it->row + it->height == r) {
          Rect grown = *it;
          grown.height += 1;
          next.push_back(grown);
          open.erase(it);
          extended = true;
          break;
        }
      if (!extended) next.push_back(run);
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

std::optional<LevelLayout> LevelLayout::parse(const std::string& text, const std::string& file) {
  LevelLayout out;
  out.file = file;
  bool ok = true;
  auto error = [&](int line, int column, const std::string& what) {
    logError(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
    ok = false;
  };

  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool inLegend = false, inGrid = false;
  std::vector<std::pair<int, std::string>> gridLines;  // top row first
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (inGrid) {
      gridLines.emplace_back(lineNo, line);
      continue;
    }
    std::string t = trim(line);
    if (t.empty() || t[0] == ';') continue;
    if (t == "---") {
      inGrid = true;
      continue;
    }
    if (t == "legend:") {
      inLegend = true;
      continue;
    }
    if (inLegend) {
      // "G = meaning"; the glyph is the first non-blank character of the line.
      size_t glyphCol = line.find_first_not_of(" \t");
      size_t eq = line.find('=', glyphCol + 1);
      if (eq == std::string::npos || trim(line.substr(glyphCol + 1, eq - glyphCol - 1)) != "") {
        error(lineNo, static_cast<int>(glyphCol) + 1, "a legend line is 'glyph = meaning'");
        continue;
      }
      char glyph = line[glyphCol];
      std::string meaning = trim(line.substr(eq + 1));
      const int meaningCol = static_cast<int>(std::min(line.find_first_not_of(" \t", eq + 1), line.size())) + 1;
      if (isEmptyGlyph(glyph)) error(lineNo, static_cast<int>(glyphCol) + 1, "'.' and ' ' are empty tiles");
      else if (meaning.empty()) error(lineNo, meaningCol, "legend entry without a meaning");
      else if (meaning != "ground" && meaning.rfind("prefab:", 0) != 0)
        error(lineNo, meaningCol, "a meaning is 'ground' or 'prefab:Name', found '" + meaning + "'");
      else if (out.legend.count(glyph))
        error(lineNo, static_cast<int>(glyphCol) + 1, std::string("glyph '") + glyph + "' is defined twice");
      else
        out.legend[glyph] = meaning;
      continue;
    }
    size_t colon = t.find(':');
    if (colon == std::string::npos || colon == 0) {
      error(lineNo, 1, "a header line is 'key: value'");
      continue;
    }
    out.header[trim(t.substr(0, colon))] = trim(t.substr(colon + 1));
  }
  if (!inGrid) {
    error(lineNo + 1, 1, "no grid: the grid follows a line '---'");
    return std::nullopt;
  }
  while (!gridLines.empty() && trim(gridLines.back().second).empty()) gridLines.pop_back();
  if (gridLines.empty()) error(lineNo + 1, 1, "the grid is empty");

  for (const auto& [n, l] : gridLines) out.width = std::max(out.width, static_cast<int>(l.size()));
  out.height = static_cast<int>(gridLines.size());
  for (int r = 0; r < out.height; ++r) {
    const auto& [n, l] = gridLines[out.height - 1 - r];
    std::string row = l;
    row.resize(out.width, '.');
    for (int c = 0; c < out.width; ++c) {
      char g = row[c];
      if (isEmptyGlyph(g)) {
        row[c] = '.';
        continue;
      }
      auto it = out.legend.find(g);
      if (it == out.legend.end()) {
        error(n, c + 1, std::string("glyph '") + g + "' is not in the legend");
        continue;
      }
      if (it->second != "ground") out.placements.push_back({g, it->second, c, r});
    }
    out.rows.push_back(row);
  }
  if (!ok) return std::nullopt;
  return out;
}

std::optional<LevelLayout> LevelLayout::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logError(path + ": cannot be read");
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

}  // namespace engine
