#pragma once
#include <SDL.h>

#include <map>

#include "engine/input/pointer_event.hpp"

namespace engine {

class Engine;
class Window;

// The window's SDL events, handed on: keys and game controllers to the engine's Input, mouse and
// touch as pointers through that Input (which records them) to the UI (which passes what
// it does not take to the on-screen controls), closing the window to Device::quit. F11 switches
// fullscreen; losing focus (or being minimised) releases everything held and tells the
// Input, so a level can pause.
class WindowEvents {
 public:
  WindowEvents(Window& window, Engine& engine);
  ~WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  void pump();                      // every pending event
  void handle(const SDL_Event& e);  // one event

  static constexpr int kMousePointer = 0;  // touch fingers are 1 and up

 private:
  void sendPointer(PointerEvent::Phase phase, int pointer, float x, float y);
  void pointerDown(int pointer, float x, float y);
  void pointerMove(int pointer, float x, float y);
  void pointerUp(int pointer, float x, float y);
  void releaseAll();
  SDL_FPoint windowToOutput(int x, int y) const;      // mouse positions, in window units
  SDL_FPoint fingerToOutput(float x, float y) const;  // touches, as fractions of the window

  Window& window_;
  Engine& engine_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  bool mouseDown_ = false;
  bool startedControllers_ = false;
};

}  // namespace engine
