#pragma once
#include <optional>
#include <string>

namespace engine {

// The window's size (in window units, as not full screen) and whether it was full screen, kept
// in a small JSON file of the data folder so the next run opens the window the same way.
struct WindowPlacement {
  int width = 1280, height = 720;
  bool fullscreen = false;

  static constexpr int kMinWidth = 320, kMinHeight = 180, kMaxSide = 16384;

  // None (and a warning naming the file) when the file is malformed; none, quietly, when absent.
  static std::optional<WindowPlacement> load(const std::string& path);
  // False, with a warning, when the file cannot be written.
  bool save(const std::string& path) const;
  // The same placement no larger than a display of `width` × `height` (never below the minimum).
  WindowPlacement within(int displayWidth, int displayHeight) const;
};

}  // namespace engine
