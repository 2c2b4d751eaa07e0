/*
 * Turns the text of a pixel-art file into a palette, frames and recolors, counting problems and
 * reading on instead of stopping at the first. The text is cut into lines, a loop picks a handler
 * by the first word, and each block handler returns the index at which the loop goes on. Blocks
 * share the growing palette and the current ppu, so both must stand above the frames that use
 * them. Lines and words are views into the caller's text, which has to outlive the parse; names
 * are copied.
 */
#include "engine/render/pixel_art.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"

namespace engine {
namespace {

// A text ending in a newline yields a last empty line, and an empty text yields one: "a\n" gives
// "a" and "". The loop still ends, as a missing newline moves start to one past the size.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Blank lines end blocks, so a row made only of spaces cannot be part of a frame.
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Whitespace-separated words with their 1-based columns.
struct Word {
  std::string_view text;
  int column;
};
std::vector<Word> words(std::string_view line) {
  std::vector<Word> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing whitespace leaves start at the line's end with nothing after it; that is not a
    // word.
    if (i > start) out.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return out;
}

// "nan" and "inf" read as floats too, and would pass every later range check.
bool toFloat(std::string_view s, float& v) { return parseNumber(s, v) && std::isfinite(v); }
// The whole word must be used up, so "12px" fails, as does a number too large for an int.
bool toInt(std::string_view s, int& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseColour(std::string_view s, Rgba& c) {
  if (s == "none") {
    c = {0, 0, 0, 0};
    return true;
  }
  // The length is checked first because a shorter hex number would parse too and put its digits in
  // the wrong channels.
  if (s.size() != 6 && s.size() != 8) return false;
  uint32_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  // Six digits get a full alpha byte: ff8000 becomes ff8000ff, read from the top as 255, 128, 0,
  // 255.
  if (s.size() == 6) v = (v << 8) | 0xff;
  c = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
  return true;
}

class Parser {
 public:
  Parser(const std::string& source, const Palette& base, PixelArt& out) : source_(source), out_(out) {
    // Only the palette is replaced. Frames and recolors already in `out` stay, and the
    // duplicate-name check sees those frames too.
    out_.palette = base;
  }

  int run(std::string_view text) {
    auto lines = splitLines(text);
    size_t i = 0;
    while (i < lines.size()) {
      const int lineNo = static_cast<int>(i) + 1;
      std::string_view line = lines[i];
      if (isBlank(line) || line.front() == '#') {
        ++i;
        continue;
      }
      // A line that is not blank has at least one word, so w[0] exists here and in the block
      // handlers.
      auto w = words(line);
      if (w[0].text == "ppu") {
        ppuLine(w, lineNo);
        ++i;
      } else if (w[0].text == "palette") {
        if (w.size() > 1) error(lineNo, w[1].column, "'palette' stands alone on its line");
        // The block is read even after a bad header; otherwise its lines would each be reported as
        // unknown directives.
        i = paletteBlock(lines, i + 1);
      } else if (w[0].text == "frame") {
        i = frameBlock(lines, i, w);
      } else if (w[0].text == "recolor") {
        i = recolorBlock(lines, i, w);
      } else {
        error(lineNo, w[0].column,
              "expected 'ppu', 'palette', 'frame' or 'recolor', found '" + std::string(w[0].text) + "'");
        ++i;
      }
    }
    return errors_;
  }

 private:
  void error(int line, int column, const std::string& what) {
    logError(source_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
    ++errors_;
  }

  void ppuLine(const std::vector<Word>& w, int lineNo) {
    float v = 0;
    // A bad value leaves the former ppu in force for the frames below.
    if (w.size() != 2 || !toFloat(w[1].text, v) || v <= 0) {
      error(lineNo, w.size() > 1 ? w[1].column : w[0].column + 3,
            "'ppu' takes one positive number of pixels per unit");
      return;
    }
    ppu_ = v;
  }

  size_t paletteBlock(const std::vector<std::string_view>& lines, size_t i) {
    for (; i < lines.size() && !isBlank(lines[i]); ++i) {
      const int lineNo = static_cast<int>(i) + 1;
      // A '#' in the first column starts a comment, so defining '#' itself needs a space or tab
      // before it.
      if (lines[i].front() == '#') continue;
      auto w = words(lines[i]);
      if (w.size() != 2 || w[0].text.size() != 1) {
        error(lineNo, w[0].column, "a palette line is one character and a colour (RRGGBB, RRGGBBAA or none)");
        continue;
      }
      Rgba c;
      if (!parseColour(w[1].text, c)) {
        error(lineNo, w[1].column,
              "'" + std::string(w[1].text) + "' is not a colour (RRGGBB, RRGGBBAA or none)");
        continue;
      }
      // Overrides an inherited or earlier colour. Frames store colours, not characters, so those
      // already parsed keep the old one.
      out_.palette[w[0].text[0]] = c;
    }
    return i;
  }

  // "recolor <variant> <prefix>..." then "from to" lines of palette characters up to a blank line.
  size_t recolorBlock(const std::vector<std::string_view>& lines, size_t i, const std::vector<Word>& w) {
    const int headerLine = static_cast<int>(i) + 1;
    Recolor rc;
    bool ok = true;
    if (w.size() < 3) {
      error(headerLine, w[0].column, "'recolor' needs a variant name and at least one frame-name prefix");
      ok = false;
    } else {
      rc.variant = std::string(w[1].text);
      for (size_t k = 2; k < w.size(); ++k) rc.prefixes.emplace_back(w[k].text);
    }
    // The lines are checked even when the header was wrong, which reports their errors in the same
    // run and moves past the block.
    for (++i; i < lines.size() && !isBlank(lines[i]); ++i) {
      const int lineNo = static_cast<int>(i) + 1;
      if (lines[i].front() == '#') continue;
      auto pair = words(lines[i]);
      if (pair.size() != 2 || pair[0].text.size() != 1 || pair[1].text.size() != 1) {
        error(lineNo, pair[0].column, "a recolor line is two palette characters: from and to");
        ok = false;
        continue;
      }
      auto from = out_.palette.find(pair[0].text[0]), to = out_.palette.find(pair[1].text[0]);
      for (auto [it, word] : {std::pair{from, pair[0]}, std::pair{to, pair[1]}})
        if (it == out_.palette.end()) {
          error(lineNo, word.column, "character '" + std::string(word.text) + "' is not in the palette");
          ok = false;
        }
      // Swaps hold the colours the two characters have now; a later palette block does not change
      // them.
      if (from != out_.palette.end() && to != out_.palette.end())
        rc.swaps.push_back({from->second, to->second});
    }
    // One bad line drops the whole recolor, not just that swap.
    if (ok) out_.recolors.push_back(std::move(rc));
    return i;
  }

  size_t frameBlock(const std::vector<std::string_view>& lines, size_t i, const std::vector<Word>& w) {
    const int headerLine = static_cast<int>(i) + 1;
    PixelFrame f;
    f.pixelsPerUnit = ppu_;
    bool ok = true;
    // The kind is only noted here, since center and bottom need the size, known once the rows are
    // read.
    enum class PivotKind { Center, Bottom, Pixels } pivot = PivotKind::Center;
    if (w.size() < 2) {
      error(headerLine, w[0].column + 5, "'frame' needs a name");
      ok = false;
    } else {
      f.name = std::string(w[1].text);
      for (const auto& frame : out_.frames)
        if (frame.name == f.name) {
          error(headerLine, w[1].column, "frame '" + f.name + "' is defined twice in this file");
          ok = false;
        }
    }
    // Options stop at the first error, but the rows below are still read and checked.
    for (size_t k = 2; ok && k < w.size();) {
      if (w[k].text == "pivot" && k + 1 < w.size() && w[k + 1].text == "bottom") {
        pivot = PivotKind::Bottom;
        k += 2;
      } else if (w[k].text == "pivot" && k + 1 < w.size() && w[k + 1].text == "center") {
        pivot = PivotKind::Center;
        k += 2;
      } else if (w[k].text == "pivot") {
        if (k + 2 >= w.size() || !toFloat(w[k + 1].text, f.pivotX) || !toFloat(w[k + 2].text, f.pivotY)) {
          error(headerLine, w[k].column, "'pivot' takes 'bottom', 'center' or two pixel coordinates");
          ok = false;
        }
        pivot = PivotKind::Pixels;
        k += 3;
      } else if (w[k].text == "border") {
        // The break leaves only this inner loop; k still moves on by five, and the cleared `ok`
        // ends the outer one.
        for (int e = 0; e < 4; ++e)
          if (k + 1 + e >= w.size() || !toInt(w[k + 1 + e].text, f.border[e]) || f.border[e] < 0) {
            error(headerLine, w[k].column, "'border' takes four whole numbers: left top right bottom");
            ok = false;
            break;
          }
        k += 5;
      } else {
        error(headerLine, w[k].column,
              "unknown frame option '" + std::string(w[k].text) + "' (pivot, border)");
        ok = false;
      }
    }

    ++i;
    // No comments are skipped between rows: here '#' is a pixel like any other character.
    for (; i < lines.size() && !isBlank(lines[i]); ++i) {
      std::string_view row = lines[i];
      const int lineNo = static_cast<int>(i) + 1;
      // The first row sets the width. Rows are not trimmed, so trailing spaces count as pixels and
      // need a palette entry.
      if (f.height == 0) f.width = static_cast<int>(row.size());
      if (static_cast<int>(row.size()) != f.width) {
        // Points at the first column where the two widths differ: with a width of 8, a row of 5
        // gives column 6 and a row of 10 gives column 9.
        error(lineNo, static_cast<int>(std::min(row.size(), static_cast<size_t>(f.width))) + 1,
              "row is " + std::to_string(row.size()) + " pixels wide, the frame's first row " +
                  std::to_string(f.width));
        ok = false;
      }
      for (size_t x = 0; x < row.size(); ++x) {
        auto it = out_.palette.find(row[x]);
        if (it == out_.palette.end()) {
          error(lineNo, static_cast<int>(x) + 1,
                std::string("character '") + row[x] + "' is not in the palette");
          ok = false;
          f.pixels.push_back({});
        } else {
          f.pixels.push_back(it->second);
        }
      }
      ++f.height;
    }
    if (f.height == 0) {
      error(headerLine, 1, "frame '" + f.name + "' has no rows under it");
      ok = false;
    }
    // Sums are taken in 64 bits because two large ints would overflow. Borders that meet exactly
    // are allowed: 3 + 3 fits a width of 6, not 5.
    if (ok &&
        (int64_t{f.border[0]} + f.border[2] > f.width || int64_t{f.border[1]} + f.border[3] > f.height)) {
      error(headerLine, 1, "frame '" + f.name + "': borders are wider than the frame");
      ok = false;
    }
    // A broken frame is dropped only now, with i already past its rows, so they are not read as
    // directives.
    if (!ok) return i;
    if (pivot == PivotKind::Center) {
      f.pivotX = f.width * 0.5f;
      f.pivotY = f.height * 0.5f;
    } else if (pivot == PivotKind::Bottom) {
      // y grows downwards, so the bottom is the full height: a frame 5 wide and 8 high gets (2.5,
      // 8), against (2.5, 4) for center.
      f.pivotX = f.width * 0.5f;
      f.pivotY = static_cast<float>(f.height);
    }
    out_.frames.push_back(std::move(f));
    return i;
  }

  const std::string& source_;
  PixelArt& out_;
  float ppu_ = 16;
  int errors_ = 0;
};
}  // namespace

PixelFrame recolored(const PixelFrame& frame, const Recolor& recolor) {
  PixelFrame out = frame;
  out.name = frame.name + "@" + recolor.variant;
  // Each pixel takes the first matching swap and stops. With A to B and B to A the two colours
  // trade places; without the break A would turn into B and back again.
  for (Rgba& px : out.pixels)
    for (const auto& [from, to] : recolor.swaps)
      if (px == from) {
        px = to;
        break;
      }
  return out;
}

int parsePixelArt(std::string_view text, const std::string& source, const Palette& base, PixelArt& out) {
  return Parser(source, base, out).run(text);
}

int readPixelArtFile(const std::string& path, const Palette& base, PixelArt& out) {
  std::optional<std::string> text = readWholeFileOrLog(path);
  // An unreadable file counts as one error and leaves `out` untouched, without even the base
  // palette.
  if (!text) return 1;
  return parsePixelArt(*text, path, base, out);
}

}  // namespace engine
