/*
 * Reads a level drawn in text: 'key: value' header lines, a legend that gives glyphs a meaning,
 * then a grid after '---'. parse() goes through the lines, turns the grid over so that row 0 is
 * the bottom one, and lists the legend's tiles other than ground as placements. Mistakes are
 * logged with line and column and reading mostly goes on, so one run can report many, but a single
 * one makes the result empty. groundRects() then joins the ground tiles of a parsed layout into
 * larger rectangles.
 */
#include "engine/content/level_layout.hpp"

#include <sstream>

#include "engine/core/file_text.hpp"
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

// Words of a legend line from `pos`, each with its 1-based column; a double-quoted part keeps
// its blanks ("title=\"Two words\"").
std::vector<std::pair<std::string, int>> words(const std::string& line, size_t pos) {
  std::vector<std::pair<std::string, int>> out;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos >= line.size()) break;
    const size_t start = pos;
    std::string word;
    bool quoted = false;
    // The quotes stay in the word, and a quote left open runs to the end of the line.
    while (pos < line.size() && (quoted || (line[pos] != ' ' && line[pos] != '\t'))) {
      if (line[pos] == '"') quoted = !quoted;
      word += line[pos++];
    }
    out.emplace_back(word, static_cast<int>(start) + 1);
  }
  return out;
}

// Fills entry from the text after '=': the first word is the meaning, the others are settings.
// After false, entry may be half filled and the caller drops it.
template <class Error>
bool parseMeaning(const std::string& line, size_t from, int lineNo, LevelLayout::LegendEntry& entry,
                  Error& error) {
  using Kind = LevelLayout::LegendEntry::Kind;
  auto w = words(line, from);
  if (w.empty()) {
    error(lineNo, static_cast<int>(line.size()) + 1, "legend entry without a meaning");
    return false;
  }
  const auto& [meaning, column] = w[0];
  const size_t colon = meaning.find(':');
  const std::string kind = meaning.substr(0, colon),
                    arg = colon == std::string::npos ? "" : meaning.substr(colon + 1);
  if (meaning == "ground") {
    entry.kind = Kind::Ground;
  } else if (kind == "prefab" && !arg.empty()) {
    entry.kind = Kind::Prefab;
    entry.name = arg;
  } else if ((kind == "barrier" || kind == "trigger") && colon != std::string::npos) {
    entry.kind = kind == "barrier" ? Kind::Barrier : Kind::Trigger;
    if (arg.size() != 1 || arg[0] < '0' || arg[0] >= '0' + LevelLayout::kSections) {
      // The column points behind the colon: for 'barrier:9' starting at column 5 it is 5 + 7 + 1 =
      // 13, where the 9 stands.
      error(lineNo, column + static_cast<int>(colon) + 1, "a section is 0 to 5, found '" + arg + "'");
      return false;
    }
    entry.section = arg[0] - '0';
  } else {
    error(lineNo, column,
          "a meaning is 'ground', 'prefab:Name', 'barrier:K' or 'trigger:K', found '" + meaning + "'");
    return false;
  }
  // A bad setting does not end the loop, so each one on the line is reported.
  bool ok = true;
  for (size_t k = 1; k < w.size(); ++k) {
    const auto& [word, col] = w[k];
    const size_t eq = word.find('=');
    if (entry.kind == Kind::Ground) {
      error(lineNo, col, "ground takes no settings");
      ok = false;
    } else if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
      error(lineNo, col, "a setting is 'field=value', found '" + word + "'");
      ok = false;
    } else {
      // The first '=' splits the word, so 'a=b=c' sets a to 'b=c'.
      entry.settings.push_back({word.substr(0, eq), word.substr(eq + 1), lineNo, col});
    }
  }
  return ok;
}
}  // namespace

std::string LevelLayout::where(int line, int column, const std::string& what) const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
}

char LevelLayout::at(int column, int row) const {
  // Outside the grid reads as empty, so callers can ask about the neighbours of edge tiles without
  // a check.
  if (row < 0 || row >= height || column < 0 || column >= width) return '.';
  return rows[row][column];
}

bool LevelLayout::isGround(int column, int row) const {
  char c = at(column, row);
  auto it = legend.find(c);
  return it != legend.end() && it->second.kind == LegendEntry::Kind::Ground;
}

std::optional<std::string> LevelLayout::value(const std::string& key) const {
  auto it = header.find(key);
  if (it == header.end()) return std::nullopt;
  return it->second;
}

// Sweeps the rows from the bottom up: open holds the rectangles that reach the row just handled,
// done those that can grow no more. Rows '###', '###', '#.#' from the bottom give one rectangle of
// 3 × 2 and two of 1 × 1, since a run must match in both column and width.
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
          // The erase invalidates the loop's iterator, hence the break; what stays in open was not
          // extended by this row.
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
    logError(out.where(line, column, what));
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
    // Tested first, so blank lines and lines starting with ';' after '---' are kept as grid lines,
    // not skipped.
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
      // The search starts behind the glyph, so '=' can itself be a glyph, as in '= = ground'.
      size_t eq = line.find('=', glyphCol + 1);
      if (eq == std::string::npos || trim(line.substr(glyphCol + 1, eq - glyphCol - 1)) != "") {
        error(lineNo, static_cast<int>(glyphCol) + 1, "a legend line is 'glyph = meaning'");
        continue;
      }
      const char glyph = line[glyphCol];
      if (isEmptyGlyph(glyph)) {
        error(lineNo, static_cast<int>(glyphCol) + 1, "'.' and ' ' are empty tiles");
        continue;
      }
      if (out.legend.count(glyph)) {
        error(lineNo, static_cast<int>(glyphCol) + 1, std::string("glyph '") + glyph + "' is defined twice");
        continue;
      }
      LegendEntry entry;
      entry.line = lineNo;
      entry.column = static_cast<int>(glyphCol) + 1;
      // A refused entry stays out of the legend, so its tiles in the grid are reported too.
      if (parseMeaning(line, eq + 1, lineNo, entry, error)) out.legend[glyph] = std::move(entry);
      continue;
    }
    size_t colon = t.find(':');
    if (colon == std::string::npos || colon == 0) {
      error(lineNo, 1, "a header line is 'key: value'");
      continue;
    }
    // The first colon splits, so a value may hold more of them; a repeated key keeps its last
    // value.
    out.header[trim(t.substr(0, colon))] = trim(t.substr(colon + 1));
  }
  if (!inGrid) {
    error(lineNo + 1, 1, "no grid: the grid follows a line '---'");
    return std::nullopt;
  }
  while (!gridLines.empty() && trim(gridLines.back().second).empty()) gridLines.pop_back();
  // Blank lines are dropped at the end only; those above the level count as empty rows.
  if (gridLines.empty()) error(lineNo + 1, 1, "the grid is empty");

  for (const auto& [n, l] : gridLines) out.width = std::max(out.width, static_cast<int>(l.size()));
  out.height = static_cast<int>(gridLines.size());
  for (int r = 0; r < out.height; ++r) {
    // With three grid lines, row 0 is gridLines[2], the lowest one in the file.
    const auto& [n, l] = gridLines[out.height - 1 - r];
    std::string row = l;
    // Short lines are padded to the full width, which lets at() index each column below width in
    // each row.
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
      // Placements come bottom row first, left to right, each with its line and column in the file
      // for messages.
      if (it->second.kind != LegendEntry::Kind::Ground) out.placements.push_back({g, c, r, n, c + 1});
    }
    out.rows.push_back(row);
  }
  if (!ok) return std::nullopt;
  return out;
}

std::optional<LevelLayout> LevelLayout::load(const std::string& path) {
  std::optional<std::string> text = readWholeFileOrLog(path);
  if (!text) return std::nullopt;
  return parse(*text, path);
}

}  // namespace engine
