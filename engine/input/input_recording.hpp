#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_state.hpp"
#include "engine/input/pointer_event.hpp"

namespace engine {

// Recorded input is a text file of the named controls per frame, written only where they change,
// under a first line of the application's format name and the version of this syntax:
//
//   mygame-input 1
//   120 Horizontal=1            frame 120: the axis at 1, no button held
//   130 Horizontal=1 Jump       frame 130: the axis still at 1 and "Jump" held
//   131 Horizontal=1
//   end 600                     the run lasted 600 frames
//
//   140 press@960,540           frame 140: the mouse goes down at (960, 540) of the canvas
//   142 move@980,540 release@980,540
//   150 Jump press:2@1700,900   finger 2 goes down while "Jump" is held
//
// A frame not listed repeats the state of the last listed frame before it (nothing held before
// the first). Pointer events (press, move, release, then an optional ":<pointer>" where 0, the
// mouse, is the default, then "@x,y" in 1920 x 1080 reference canvas coordinates) belong to their
// frame only and happen before it is sampled, in the order written. Frames count from 1 at the
// start of the recording. Blank lines and lines starting with '#' are ignored. Names are single
// words without '=' or '@'.

// One written line: a frame whose controls changed or that has pointer events.
struct RecordedFrame {
  int frame = 0;
  InputState state;
  std::vector<PointerEvent> pointers;
};

class InputRecorder {
 public:
  explicit InputRecorder(std::string formatName) : formatName_(std::move(formatName)) {}
  // The state of the next frame and the pointer events that came just before it.
  void add(const InputState& frame, const std::vector<PointerEvent>& pointers = {});
  int frameCount() const { return frames_; }
  std::string text() const;
  // Writes the file whole (through a temporary file, so a failed write leaves an older recording
  // intact); false and a log line when it cannot.
  bool save(const std::string& path) const;

 private:
  std::string formatName_;
  std::vector<RecordedFrame> changes_;
  InputState last_;
  int frames_ = 0;
};

class InputReplay {
 public:
  // Reads recordings whose first line names `formatName`.
  explicit InputReplay(std::string formatName) : formatName_(std::move(formatName)) {}
  // False, a log line naming the file and line, and the replay left as it was on a bad file.
  bool load(const std::string& path);
  bool parse(std::string_view text, std::string_view fileName);

  // The state of the next frame; after the last recorded frame nothing is held.
  InputState next();
  // The pointer events of the frame `next` last returned.
  const std::vector<PointerEvent>& pointers() const { return pointers_; }
  bool finished() const { return frame_ >= frames_; }
  int frameCount() const { return frames_; }
  void rewind() {
    frame_ = 0;
    change_ = 0;
    current_.clear();
    pointers_.clear();
  }

 private:
  std::string firstLine() const;

  std::string formatName_;
  std::vector<RecordedFrame> changes_;
  int frames_ = 0;
  int frame_ = 0;
  size_t change_ = 0;
  InputState current_;
  std::vector<PointerEvent> pointers_;
};

}  // namespace engine
