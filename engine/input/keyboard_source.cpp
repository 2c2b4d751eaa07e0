/*
 * Turns key events into named axes and buttons through two binding lists. Events only change one
 * latch per key; contribute() samples each latch once into sampled_ and evaluates the bindings
 * against that snapshot. Sampling clears a latch's tap, so bindings that share a key, such as
 * Space for Jump and Submit, have to read the snapshot and not the latch.
 */
#include "engine/input/keyboard_source.hpp"

#include <map>

namespace engine {

KeyboardSource::KeyboardSource() {
  bindAxis("Horizontal", Key::Left, Key::Right);
  bindAxis("Horizontal", Key::A, Key::D);
  for (Key k : {Key::Space, Key::W, Key::Up}) bindButton(k, "Jump");
  for (Key k : {Key::J, Key::Z}) bindButton(k, "sword");
  for (Key k : {Key::K, Key::X}) bindButton(k, "kunai");
  for (Key k : {Key::F, Key::L}) bindButton(k, "fire");
  // Menus and panels: walk the buttons, press the focused one, pause and resume.
  for (Key k : {Key::Escape, Key::P}) bindButton(k, "Pause");
  for (Key k : {Key::Enter, Key::Space}) bindButton(k, "Submit");
  for (Key k : {Key::Up, Key::W}) bindButton(k, "NavUp");
  for (Key k : {Key::Down, Key::S}) bindButton(k, "NavDown");
  for (Key k : {Key::Left, Key::A}) bindButton(k, "NavLeft");
  for (Key k : {Key::Right, Key::D}) bindButton(k, "NavRight");
}

// Count is the size of keys_, so a key at or past it would index outside the array.
void KeyboardSource::keyDown(Key key) {
  if (key != Key::Unknown && key < Key::Count) keys_[index(key)].press();
}

void KeyboardSource::keyUp(Key key) {
  if (key != Key::Unknown && key < Key::Count) keys_[index(key)].release();
}

// A key tapped since the last sample still reads as held once more, because release() leaves the
// tap flag set.
void KeyboardSource::releaseAll() {
  for (ButtonLatch& k : keys_) k.release();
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
  for (size_t i = 0; i < keys_.size(); ++i) sampled_[i] = keys_[i].sample();
  for (const ButtonBinding& b : buttons_)
    if (sampled_[index(b.key)]) frame.hold(b.button);
  // Several key pairs of one axis act as one pair: any negative key against any positive key.
  std::map<std::string_view, std::pair<bool, bool>> axisKeys;
  // Holding Left and D sets both flags, giving 1 - 1 = 0. Combining the two pairs separately would
  // offer -1 and then 1, and the first would stick.
  for (const AxisBinding& a : axes_) {
    auto& [neg, pos] = axisKeys[a.axis];
    neg = neg || sampled_[index(a.negative)];
    pos = pos || sampled_[index(a.positive)];
  }
  for (const auto& [axis, keys] : axisKeys) frame.combineAxis(axis, float(keys.second) - float(keys.first));
}

}  // namespace engine
