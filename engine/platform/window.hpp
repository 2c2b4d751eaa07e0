#pragma once
#include <SDL.h>

#include <string>

#include "engine/platform/window_placement.hpp"

namespace engine {

struct WindowSettings {
  int width = 1280, height = 720;  // the first size, as not full screen, in window units
  std::string title;
  bool fullscreen = false;  // full screen at the desktop's resolution
};

// The game's one resizable window: SDL's video is started while it is open. The renderer draws
// into it (Renderer::open takes its handle) and must be closed before it.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False, with a log line, when video cannot start or the window cannot be made.
  bool open(const WindowSettings& settings);
  bool isOpen() const { return window_ != nullptr; }
  SDL_Window* handle() const { return window_; }

  void toggleFullscreen();
  bool fullscreen() const;
  // After the window changed size: a size while not full screen is the one to come back to.
  void noteResized();
  // The size as not full screen and whether it is full screen now.
  WindowPlacement placement() const;

  // In window units (what mouse positions are in), and in the pixels the renderer on it draws
  // (larger on a high-density display).
  SDL_Point size() const;
  SDL_Point pixelSize() const;

 private:
  SDL_Window* window_ = nullptr;
  bool startedVideo_ = false;
  int windowedW_ = 0, windowedH_ = 0;
};

}  // namespace engine
