/*
 * Drains SDL's queue and turns each event into calls on the Input, the window, the UI or the
 * device. Mouse and finger positions first become output pixels, then sendPointer scales them to
 * the reference canvas. Open controllers, fingers that are down and the mouse button are
 * remembered between events, so a move or release is passed on only for a pointer whose press was
 * seen. releaseAll forgets the pointers when focus is lost, and the rest of such a gesture is then
 * ignored until a new press.
 */
#include "engine/platform/window_events.hpp"

#include <algorithm>

#include "engine/device/device.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/window.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

// Physical key positions, so the bindings stay put on any keyboard layout.
Key keyOf(SDL_Scancode s) {
  // Key's letters must stay in one run in SDL's order: D is three after A in both, so it gives
  // Key::A + 3.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
  // SDL places 0 after 9, so this run covers 1 to 9 (3 gives Key::Num1 + 2) and 0 has its own case
  // below.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (s - SDL_SCANCODE_1));
  switch (s) {
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;  // Android's back key
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

// On false `out` is left as it was; the caller passes an uninitialised variable and may read it
// only on true. padAxisOf works the same way.
bool padButtonOf(Uint8 b, GamepadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_GUIDE: out = GamepadButton::Guide; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    default: return false;
  }
}

bool padAxisOf(Uint8 a, GamepadAxis& out) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
  }
}
}  // namespace

// A failure here only means no controllers; the other events are still handled. Pads already
// plugged in are announced by SDL as added events, so they need no separate search.
WindowEvents::WindowEvents(Window& window, Engine& engine) : window_(window), engine_(engine) {
  startedControllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

WindowEvents::~WindowEvents() {
  // The pads are closed while their subsystem is still running, hence before the quit below.
  for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
  if (startedControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

// The two sizes differ on a high-density display: a window 1280 wide with 2560 output pixels gives
// sx = 2, so x = 100 becomes 200. A side of zero scales by 1 instead of dividing by zero.
SDL_FPoint WindowEvents::windowToOutput(int x, int y) const {
  const SDL_Point window = window_.size(), output = window_.pixelSize();
  const float sx = window.x > 0 ? static_cast<float>(output.x) / window.x : 1.0f;
  const float sy = window.y > 0 ? static_cast<float>(output.y) / window.y : 1.0f;
  return {x * sx, y * sy};
}

// SDL gives a touch as a fraction from 0 to 1, so no window size is needed: x = 0.25 on 2560
// output pixels is 640.
SDL_FPoint WindowEvents::fingerToOutput(float x, float y) const {
  const SDL_Point output = window_.pixelSize();
  return {x * output.x, y * output.y};
}

// Output pixels to reference canvas coordinates; the input records them and routes them on.
void WindowEvents::sendPointer(PointerEvent::Phase phase, int pointer, float x, float y) {
  Input* in = engine_.get<Input>();
  if (!in) return;
  const SDL_Point output = window_.pixelSize();
  // At least 1, so an output of zero size cannot divide by zero below. A point halfway across the
  // output lands halfway across the reference canvas, whatever the resolution.
  const float w = std::max(output.x, 1), h = std::max(output.y, 1);
  // Sent ahead of each event, so the Input holds the same size this position is scaled with, even
  // just after a resize.
  in->setPointerOutputSize({w, h});
  in->pointer({phase, pointer, {x * kPointerReferenceSize.x / w, y * kPointerReferenceSize.y / h}});
}
void WindowEvents::pointerDown(int pointer, float x, float y) { sendPointer(PointerEvent::Phase::Press, pointer, x, y); }
void WindowEvents::pointerMove(int pointer, float x, float y) { sendPointer(PointerEvent::Phase::Move, pointer, x, y); }
void WindowEvents::pointerUp(int pointer, float x, float y) { sendPointer(PointerEvent::Phase::Release, pointer, x, y); }

// Ends all that is held, since the matching releases may go to another window. Emptying fingers_
// and mouseDown_ makes handle drop late moves and releases of the cancelled pointers. The
// controllers stay open, as they are still plugged in.
void WindowEvents::releaseAll() {
  if (Input* in = engine_.get<Input>()) in->windowFocusLost();
  if (UiSystem* ui = engine_.get<UiSystem>()) ui->events().cancelAll();
  fingers_.clear();
  mouseDown_ = false;
}

// The Input is looked up for each event and may be absent; window changes, quitting and the
// opening and closing of pads go on without it.
void WindowEvents::handle(const SDL_Event& e) {
  Input* in = engine_.get<Input>();
  switch (e.type) {
    case SDL_QUIT: Device::quit(); break;
    case SDL_WINDOWEVENT:
      // The web page reports itself hidden or turned upright as these two as well. HIDDEN is not
      // one: SDL hides and shows a window while it remakes it for a GL renderer.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        releaseAll();
      else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.noteResized();
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
        // Holding F11 sends repeated presses, which would flip the mode back and forth.
        if (!e.key.repeat) window_.toggleFullscreen();
      } else if (in) {
        in->keyDown(keyOf(e.key.keysym.scancode));
      }
      break;
    case SDL_KEYUP:
      // F11's release comes here too, as Key::Unknown, because only its press is taken above.
      if (in) in->keyUp(keyOf(e.key.keysym.scancode));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // In an added event `which` is a device index, which can shift as pads come and go. Later
      // events carry the instance id, so that is the map's key.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Here `which` is the instance id; a device that was never opened is not found and is passed
      // over.
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        // An unplugged pad may send no releases for what it held, so they are made here.
        if (in) in->gamepad().releaseAll();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GamepadButton b;
      if (in && padButtonOf(e.cbutton.button, b)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) in->gamepad().buttonDown(b);
        else in->gamepad().buttonUp(b);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      GamepadAxis a;
      // SDL's range is -32768 to 32767: the top gives exactly 1, while the bottom gives slightly
      // less than -1 and is brought back to it.
      if (in && padAxisOf(e.caxis.axis, a)) in->gamepad().axisMotion(a, std::max(-1.0f, e.caxis.value / 32767.0f));
      break;
    }
    // Touches also arrive as synthetic mouse events; those are left out so a tap counts once.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        SDL_FPoint p = windowToOutput(e.button.x, e.button.y);
        mouseDown_ = true;
        pointerDown(kMousePointer, p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Movement without the left button held is dropped, so hovering sends nothing.
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
        SDL_FPoint p = windowToOutput(e.motion.x, e.motion.y);
        pointerMove(kMousePointer, p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // After releaseAll mouseDown_ is false, so letting go of the button later does not end the
      // press a second time.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        SDL_FPoint p = windowToOutput(e.button.x, e.button.y);
        mouseDown_ = false;
        pointerUp(kMousePointer, p.x, p.y);
      }
      break;
    case SDL_FINGERDOWN: {
      // Each touch takes the next number instead of reusing one, so it stays apart from the
      // mouse's 0 and from earlier touches, even when SDL gives the same fingerId again.
      const int id = nextFinger_++;
      fingers_[e.tfinger.fingerId] = id;
      const SDL_FPoint p = fingerToOutput(e.tfinger.x, e.tfinger.y);
      pointerDown(id, p.x, p.y);
      break;
    }
    case SDL_FINGERMOTION:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        const SDL_FPoint p = fingerToOutput(e.tfinger.x, e.tfinger.y);
        pointerMove(it->second, p.x, p.y);
      }
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        const SDL_FPoint p = fingerToOutput(e.tfinger.x, e.tfinger.y);
        // The entry holds the pointer's number, so it is erased only after the release is sent.
        pointerUp(it->second, p.x, p.y);
        fingers_.erase(it);
      }
      break;
    default: break;
  }
}

}  // namespace engine
