/*
 * Collects key events in one latch per key and turns them into named controls once per frame.
 * keyDown and keyUp change the latches between samples; contribute samples every latch, drops
 * ignored keys and applies the bindings to the result. Sampling clears the taps that newPress
 * looks for, so newPress has to be asked before contribute in a frame.
 */
#include "engine/input/keyboard_source.hpp"

#include <map>

namespace engine {

void KeyboardSource::keyDown(Key key) {
  if (key != Key::Unknown && key < Key::Count) keys_[index(key)].press();
}

void KeyboardSource::keyUp(Key key) {
  if (key == Key::Unknown || key >= Key::Count) return;
  keys_[index(key)].release();
  ignored_[index(key)] = false;
}

void KeyboardSource::releaseAll() {
  for (ButtonLatch& k : keys_) k.release();
  ignored_.fill(false);
}

std::optional<Key> KeyboardSource::newPress() const {
  // Starts at 1 to pass over Key::Unknown; of several new presses the first in enum order wins.
  for (size_t i = 1; i < keys_.size(); ++i)
    if (keys_[i].tapped && !ignored_[i]) return static_cast<Key>(i);
  return std::nullopt;
}

void KeyboardSource::ignoreUntilReleased(Key key) {
  if (key != Key::Unknown && key < Key::Count && keys_[index(key)].down) ignored_[index(key)] = true;
}

void KeyboardSource::bindButton(Key key, std::string button) { buttons_.push_back({key, std::move(button)}); }

void KeyboardSource::bindAxis(std::string axis, Key negative, Key positive) {
  axes_.push_back({std::move(axis), negative, positive});
}

void KeyboardSource::clearBindings() {
  buttons_.clear();
  axes_.clear();
}

void KeyboardSource::contribute(InputState& frame) {
  // sample() stands first because && would otherwise skip it for an ignored key and leave its tap
  // pending.
  for (size_t i = 0; i < keys_.size(); ++i) sampled_[i] = keys_[i].sample() && !ignored_[i];
  for (const ButtonBinding& b : buttons_)
    if (sampled_[index(b.key)]) frame.hold(b.button);
  // Several key pairs of one axis act as one pair: any negative key against any positive key.
  std::map<std::string_view, std::pair<bool, bool>> axisKeys;
  for (const AxisBinding& a : axes_) {
    auto& [neg, pos] = axisKeys[a.axis];
    neg = neg || sampled_[index(a.negative)];
    pos = pos || sampled_[index(a.positive)];
  }
  // A negative key alone gives 0 - 1 = -1; with a positive one as well, 1 - 1 = 0.
  for (const auto& [axis, keys] : axisKeys) frame.combineAxis(axis, float(keys.second) - float(keys.first));
}

}  // namespace engine
