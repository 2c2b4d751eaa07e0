/*
 * Turns a run's input into text and back. The recorder counts the frames it is given, keeps those
 * where the controls changed or a pointer acted, and writes each as one line between the header
 * and the end line. The replay checks the whole text before it takes over any of it; next() then
 * steps one frame at a time and carries the last state forward. Writer and reader share one word
 * syntax, so formatLine and parse must change together.
 */
#include "engine/input/input_recording.hpp"

#include <cmath>
#include <filesystem>
#include <locale>
#include <sstream>
#include <system_error>

#include "engine/core/atomic_file.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::string_view kSyntaxVersion = "1";

// Indexed by PointerEvent::Phase, so the order must match that enum: formatLine casts a phase to
// an index and parsePointer casts the index back.
constexpr std::string_view kPhaseNames[] = {"press", "move", "release"};

// Axes and buttons come out in the sorted order of their map and set, so equal states give equal
// text; pointer events keep the order they were given in. The classic locale keeps the decimal
// sign a dot, since a comma would clash with the one between x and y.
std::string formatLine(const RecordedFrame& f) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.precision(9);  // enough digits to read back the same float
  out << f.frame;
  for (const auto& [axis, value] : f.state.axes) out << ' ' << axis << '=' << value;
  for (const std::string& b : f.state.held) out << ' ' << b;
  for (const PointerEvent& p : f.pointers) {
    out << ' ' << kPhaseNames[static_cast<int>(p.phase)];
    if (p.pointer != 0) out << ':' << p.pointer;
    out << '@' << p.at.x << ',' << p.at.y;
  }
  return out.str();
}

// At most nine digits keep the value within int (999999999), so the sum cannot overflow. Signs are
// refused, and out is written only on success.
bool parseInt(std::string_view word, int& out) {
  if (word.empty() || word.size() > 9) return false;
  int v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

bool parseFloat(std::string_view word, float& out) {
  std::istringstream in{std::string(word)};
  in.imbue(std::locale::classic());
  float v = 0;
  // The number must use up the whole word: "0.5x" leaves the x behind and is refused.
  if (!(in >> v) || in.peek() != std::char_traits<char>::eof()) return false;
  out = v;
  return true;
}

// "press@x,y", "move:2@x,y", ...
bool parsePointer(std::string_view word, PointerEvent& out) {
  // For "move:2@980,540" the head is "move:2" and the place "980,540"; the colon then splits off
  // pointer 2, and "move" gives phase 1. Without a colon the pointer stays 0.
  const size_t at = word.find('@');
  std::string_view head = word.substr(0, at), place = word.substr(at + 1);
  int pointer = 0;
  if (size_t colon = head.find(':'); colon != std::string_view::npos) {
    if (!parseInt(head.substr(colon + 1), pointer)) return false;
    head = head.substr(0, colon);
  }
  int phase = -1;
  for (int i = 0; i < 3; ++i)
    if (head == kPhaseNames[i]) phase = i;
  const size_t comma = place.find(',');
  float x = 0, y = 0;
  if (phase < 0 || comma == std::string_view::npos || !parseFloat(place.substr(0, comma), x) ||
      !parseFloat(place.substr(comma + 1), y) || !std::isfinite(x) || !std::isfinite(y))
    return false;
  out = {static_cast<PointerEvent::Phase>(phase), pointer, {x, y}};
  return true;
}

// A carriage return counts as a blank, so any mix of line endings reads the same.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words are views into the caller's text, not copies, so they last only as long as it does.
// None is empty, which lets parse read w[0][0].
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace

void InputRecorder::add(const InputState& frame, const std::vector<PointerEvent>& pointers) {
  // Counted before the test, so the first frame is 1 and unchanged frames still add to the total
  // in the end line.
  ++frames_;
  if (frame == last_ && pointers.empty()) return;
  // The whole state is stored even when only a pointer acted, because in replay a line replaces
  // the state before it: a press made while "Jump" is held must name "Jump" again.
  changes_.push_back({frames_, frame, pointers});
  last_ = frame;
}

std::string InputReplay::firstLine() const { return formatName_ + " " + std::string(kSyntaxVersion); }

std::string InputRecorder::text() const {
  std::string out = formatName_ + " " + std::string(kSyntaxVersion) + '\n';
  for (const RecordedFrame& f : changes_) out += formatLine(f) + '\n';
  out += "end " + std::to_string(frames_) + '\n';
  return out;
}

bool InputRecorder::save(const std::string& path) const {
  std::string error;
  if (!writeFileAtomically(path, text(), error)) {
    logError("input recording '" + path + "': " + error);
    return false;
  }
  return true;
}

bool InputReplay::load(const std::string& path) {
  std::error_code ec;
  // With ec the check does not throw; a path that cannot be examined counts as no folder and goes
  // on to the read below.
  if (std::filesystem::is_directory(path, ec)) {
    logError("input replay '" + path + "': a folder, not a recording");
    return false;
  }
  std::optional<std::string> text = readWholeFile(path);
  if (!text) {
    logError("input replay '" + path + "': cannot open the file");
    return false;
  }
  return parse(*text, path);
}

bool InputReplay::parse(std::string_view text, std::string_view fileName) {
  // Filled aside and moved into changes_ after the last check, so an error halfway cannot mix two
  // recordings.
  std::vector<RecordedFrame> changes;
  int lastFrame = 0;
  // -1 means no end line yet; 0 is a valid length, that of a run without frames.
  int endFrames = -1;
  bool header = false;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    logError("input replay '" + std::string(fileName) + "', line " + std::to_string(lineNo) + ": " + what);
    return false;
  };

  size_t pos = 0;
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    // A last line without a newline runs to the end of the text; pos then becomes size + 1, which
    // stops the loop.
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++lineNo;
    std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0][0] == '#') continue;

    if (!header) {
      if (w.size() != 2 || w[0] != formatName_ || w[1] != kSyntaxVersion)
        return fail("expected '" + firstLine() + "', found '" + std::string(line) + "'");
      header = true;
      continue;
    }
    if (endFrames >= 0) return fail("text after the end line");
    if (w[0] == "end") {
      if (w.size() != 2 || !parseInt(w[1], endFrames)) return fail("expected 'end <frames>'");
      if (endFrames < lastFrame)
        return fail("the end frame " + std::to_string(endFrames) + " comes before frame " + std::to_string(lastFrame));
      continue;
    }
    int frame = 0;
    if (!parseInt(w[0], frame) || frame < 1) return fail("expected a frame number, found '" + std::string(w[0]) + "'");
    // next() walks the changes once from front to back, so their frames must strictly rise.
    if (frame <= lastFrame)
      return fail("frame " + std::to_string(frame) + " does not come after frame " + std::to_string(lastFrame));
    RecordedFrame entry{frame, {}, {}};
    InputState& state = entry.state;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i].find('@') != std::string_view::npos) {
        PointerEvent p;
        if (!parsePointer(w[i], p))
          return fail("expected press|move|release[:<pointer>]@<x>,<y>, found '" + std::string(w[i]) + "'");
        entry.pointers.push_back(p);
        continue;
      }
      size_t eq = w[i].find('=');
      if (eq == std::string_view::npos) {
        state.hold(w[i]);
        continue;
      }
      std::string_view name = w[i].substr(0, eq);
      float value = 0;
      if (name.empty() || !parseFloat(w[i].substr(eq + 1), value) || !std::isfinite(value) || std::fabs(value) > 1)
        return fail("expected <axis>=<value from -1 to 1>, found '" + std::string(w[i]) + "'");
      state.combineAxis(name, value);
    }
    changes.push_back(std::move(entry));
    lastFrame = frame;
  }
  if (!header) return fail("the file is empty; expected '" + firstLine() + "'");

  changes_ = std::move(changes);
  // Without an end line the run lasts until its last listed frame.
  frames_ = endFrames >= 0 ? endFrames : lastFrame;
  rewind();
  return true;
}

InputState InputReplay::next() {
  if (finished()) {
    pointers_.clear();
    return {};
  }
  ++frame_;
  pointers_.clear();
  // With changes at 120 and 130, frame 125 finds nothing due and returns the state of 120 with no
  // pointer events, as those were cleared above.
  while (change_ < changes_.size() && changes_[change_].frame <= frame_) {
    current_ = changes_[change_].state;
    pointers_ = changes_[change_].pointers;
    ++change_;
  }
  return current_;
}

}  // namespace engine
