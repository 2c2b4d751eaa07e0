#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_source.hpp"
#include "engine/input/key.hpp"

namespace engine {

// Key events from the window layer, mapped to named axes and buttons. It starts with no
// bindings: InputBindings gives them.
class KeyboardSource : public InputSource {
 public:

  // Repeated downs of a key already down are ignored, so the window layer may pass key repeats.
  void keyDown(Key key);
  void keyUp(Key key);
  void releaseAll();  // focus lost: nothing stays held
  bool isDown(Key key) const { return keys_[index(key)].down; }
  // A key pressed since the last sample (the controls page listening for one), if any.
  std::optional<Key> newPress() const;
  // The key drives nothing until it is released: the press that was just taken for a binding.
  void ignoreUntilReleased(Key key);

  void bindButton(Key key, std::string button);
  // The axis reads -1 while a negative key is down, +1 while a positive one is, 0 for both.
  // Key::Unknown binds no key on that side.
  void bindAxis(std::string axis, Key negative, Key positive);
  void clearBindings();

  void contribute(InputState& frame) override;

 private:
  static size_t index(Key key) { return static_cast<size_t>(key); }

  struct ButtonBinding {
    Key key;
    std::string button;
  };
  struct AxisBinding {
    std::string axis;
    Key negative, positive;
  };
  std::array<ButtonLatch, static_cast<size_t>(Key::Count)> keys_{};
  std::array<bool, static_cast<size_t>(Key::Count)> sampled_{};
  std::array<bool, static_cast<size_t>(Key::Count)> ignored_{};
  std::vector<ButtonBinding> buttons_;
  std::vector<AxisBinding> axes_;
};

}  // namespace engine
