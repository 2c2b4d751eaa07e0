#include "engine/platform/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError(std::string("video cannot start: ") + SDL_GetError());
    return false;
  }
  startedVideo_ = true;
  // With no display SDL falls back to a driver that shows nothing, and the game would run unseen
  // until killed. Such a driver is taken only when asked for by name (tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver.empty()) && !(asked && driver == asked)) {
    logError("there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY name none that can be "
             "reached); start the game from a desktop session, or run it with --headless");
    return false;
  }
  // The game draws in 2D and never tests depth: a depth buffer on the window would only keep a
  // software GL from dropping work that opaque fills hide.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // Drawn at the display's own pixels, so text stays sharp; in the browser the page caps how many
  // (web/velbrin_library.js).
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A size kept from another screen (or edited) is brought within the largest display here, so it
  // costs neither memory nor frames at every start.
  WindowPlacement wanted{settings.width, settings.height, settings.fullscreen};
  int displayW = 0, displayH = 0;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(d, &usable) == 0) {
      displayW = std::max(displayW, usable.w);
      displayH = std::max(displayH, usable.h);
    }
  }
  if (displayW > 0 && displayH > 0) {
    const WindowPlacement fitted = wanted.within(displayW, displayH);
    if (fitted.width != wanted.width || fitted.height != wanted.height)
      logWarning("a window of " + std::to_string(wanted.width) + " x " + std::to_string(wanted.height) +
                 " does not fit the display (" + std::to_string(displayW) + " x " + std::to_string(displayH) +
                 "); it opens at " + std::to_string(fitted.width) + " x " + std::to_string(fitted.height));
    wanted = fitted;
  }
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                             wanted.height, flags);
  windowedW_ = wanted.width;
  windowedH_ = wanted.height;
  if (!window_) {
    logError(std::string("window cannot be made: ") + SDL_GetError());
    return false;
  }
#ifdef __EMSCRIPTEN__
  // The page sends its own hidden and shown states as this window's events (page_events_web.cpp).
  EM_ASM({ if (Module.velbrinWindowOpened) Module.velbrinWindowOpened($0); }, SDL_GetWindowID(window_));
#endif
  return true;
}

bool Window::fullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP); }

void Window::toggleFullscreen() {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  noteResized();
}

void Window::noteResized() {
  if (window_ && !fullscreen()) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

WindowPlacement Window::placement() const { return {windowedW_, windowedH_, fullscreen()}; }

SDL_Point Window::size() const {
  SDL_Point s{0, 0};
  if (window_) SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

SDL_Point Window::pixelSize() const {
  SDL_Renderer* renderer = window_ ? SDL_GetRenderer(window_) : nullptr;
  if (!renderer) return size();
  SDL_Point s{0, 0};
  SDL_GetRendererOutputSize(renderer, &s.x, &s.y);
  return s;
}

}  // namespace engine
