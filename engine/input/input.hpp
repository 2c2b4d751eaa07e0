#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/gamepad_source.hpp"
#include "engine/input/input_bindings.hpp"
#include "engine/input/input_recording.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/keyboard_source.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/input/touch_controls.hpp"

namespace engine {

// The named axes and buttons the game reads, which the bindings file names. Input is sampled once
// at the start of each frame from every source, so a value, and "pressed during this frame", stay
// the same for the whole frame, fixed steps included. Add it to the engine before the
// subsystems that read it.
// Where the player's last action came from: the pointer (touch or mouse) or keys (keyboard,
// gamepad, a replayed or scripted input). The on-screen controls show only for the pointer; the
// menu focus mark only for keys.
enum class InputDevice { Pointer, Keys };

class Input : public Subsystem {
 public:
  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The built-in sources; the window layer feeds the first three.
  KeyboardSource& keyboard() { return keyboard_; }
  GamepadSource& gamepad() { return gamepad_; }
  TouchControls& touch() { return touch_; }
  ScriptedInput& script() { return script_; }
  void keyDown(Key key) { keyboard_.keyDown(key); }
  void keyUp(Key key) { keyboard_.keyUp(key); }
  // The keys and gamepad buttons of each action. The defaults are what the bindings file gives
  // (kept for a reset); setBindings applies the player's own.
  void setDefaultBindings(InputBindings defaults);
  bool loadDefaultBindings(const std::string& path);  // false, logged, for a missing or bad file
  const InputBindings& defaultBindings() const { return defaults_; }
  const InputBindings& bindings() const { return bindings_; }
  void setBindings(InputBindings bindings);

  // The next key or gamepad button pressed is taken for a binding instead of driving anything:
  // while listening, every frame reads nothing held, and the taken key drives nothing until it is
  // released.
  struct Press {
    std::optional<Key> key;
    std::optional<GamepadButton> pad;
  };
  void listenForPress() { listening_ = true; captured_.reset(); }
  void stopListening() { listening_ = false; }
  bool listening() const { return listening_; }
  std::optional<Press> takePress() { return std::exchange(captured_, std::nullopt); }

  // The window lost focus or was minimised (a browser tab hidden): everything held is let go, and
  // focusLost() reads true for the next sampled frame.
  void windowFocusLost();
  bool focusLost() const { return focusLost_; }

  // More sources (a bot, say); the caller keeps them alive until removed.
  void addSource(InputSource* source);
  void removeSource(InputSource* source);

  // While a replay is set, its frames are the whole input: live sources are still sampled (so
  // their taps do not pile up) but ignored, and live pointers are dropped. The replay's pointer
  // events go to the pointer router at the start of their frame, so the on-screen controls they
  // press count as well. After its last frame nothing is held.
  void setReplay(InputReplay* replay) { replay_ = replay; }
  // Every sampled frame is added to the recorder while one is set, with the pointer events that
  // came before it; the on-screen controls are left out of the state, as the pointers replay them.
  void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  // A live mouse or touch pointer (from the window): recorded, then handed to the router.
  void pointer(const PointerEvent& e);
  // Where pointers go, in output pixels: the UI installs itself (it passes what it does not take
  // to the on-screen controls); without a router they go straight to the on-screen controls.
  using PointerRouter = std::function<void(PointerEvent::Phase phase, int pointer, Vec2 atPixels)>;
  void setPointerRouter(PointerRouter router) { router_ = std::move(router); }
  // The output the reference canvas coordinates of pointers are scaled to (1920 x 1080 at first).
  void setPointerOutputSize(Vec2 pixels) { outputSize_ = pixels; }

  // The frame's values. Unknown names read 0 / false.
  float axis(std::string_view name) const { return now_.axis(name); }
  bool button(std::string_view name) const { return now_.isHeld(name); }               // held
  bool buttonDown(std::string_view name) const { return now_.isHeld(name) && !before_.isHeld(name); }
  bool buttonUp(std::string_view name) const { return !now_.isHeld(name) && before_.isHeld(name); }
  const InputState& frame() const { return now_; }

  // Whether the player pressed anything this frame: a button went down or a pointer (live or
  // replayed) went down ("press any key").
  bool anyPressed() const { return anyPressed_; }

  // Pointer once a pointer (live or replayed) goes down; Keys once keys change to something held.
  InputDevice lastDevice() const { return lastDevice_; }

  // The same on the engine's Input, for behaviours; 0 / false when it has none.
  static float getAxis(const Engine& engine, std::string_view name);
  static bool getButton(const Engine& engine, std::string_view name);
  static bool getButtonDown(const Engine& engine, std::string_view name);
  static bool getButtonUp(const Engine& engine, std::string_view name);

  // Samples the sources: the start of a frame.
  void beginFrame() override;

 private:
  void route(const PointerEvent& e);

  KeyboardSource keyboard_;
  GamepadSource gamepad_;
  TouchControls touch_;
  ScriptedInput script_;
  std::vector<InputSource*> sources_;
  InputReplay* replay_ = nullptr;
  InputRecorder* recorder_ = nullptr;
  PointerRouter router_;
  Vec2 outputSize_ = kPointerReferenceSize;
  std::vector<PointerEvent> pendingPointers_;  // live, since the last sample, for the recorder
  InputState now_, before_;
  InputState keysBefore_;  // the key-driven part of the last frame, to see new key activity
  InputDevice lastDevice_ = InputDevice::Pointer;
  InputBindings defaults_, bindings_;
  bool listening_ = false;
  std::optional<Press> captured_;
  bool focusLostPending_ = false, focusLost_ = false;
  bool pointerPressed_ = false, anyPressed_ = false;  // a pointer down since the last sample; this frame's
};

}  // namespace engine
