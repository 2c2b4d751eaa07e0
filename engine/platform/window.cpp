#include "engine/platform/window.hpp"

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
  // The game draws in 2D and never tests depth: a depth buffer on the window would only keep a
  // software GL from dropping work that opaque fills hide.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // Drawn at the display's own pixels, so text stays sharp; in the browser the page caps how many
  // (web/velbrin_library.js).
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  windowedW_ = settings.width;
  windowedH_ = settings.height;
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
