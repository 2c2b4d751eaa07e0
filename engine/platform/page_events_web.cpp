#include <SDL.h>
#include <emscripten.h>

// The page is hidden or turned to portrait, or back: the game hears it as its window losing focus
// and being minimised (or restored and focused), as on the desktop, so one pause serves both. The
// page (web/page_state.js) knows the window's id from Window::open.
extern "C" EMSCRIPTEN_KEEPALIVE void velbrin_page_shown(unsigned windowId, int shown) {
  const Uint8 events[2] = {static_cast<Uint8>(shown ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_FOCUS_LOST),
                           static_cast<Uint8>(shown ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_MINIMIZED)};
  for (Uint8 kind : events) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = kind;
    SDL_PushEvent(&e);
  }
}
