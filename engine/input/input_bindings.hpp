#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/gamepad_source.hpp"
#include "engine/input/key.hpp"
#include "engine/input/keyboard_source.hpp"

namespace engine {

// One action of the bindings file: the named control it drives and the keys and gamepad buttons
// that drive it. An axis action drives one side of its axis (sign -1 or +1).
struct ActionBinding {
  std::string name;     // what the controls page and the settings call it: "jump"
  std::string control;  // the named button or axis: "Jump", "Horizontal"
  bool axis = false;
  int sign = 0;
  bool remappable = false;
  std::vector<Key> keys;           // the player's to change (remappable actions)
  std::vector<GamepadButton> pad;  // the player's to change (remappable actions)
  std::vector<Key> fixedKeys;      // always bound
  std::vector<GamepadButton> fixedPad;
  std::optional<GamepadAxis> stick;  // an axis: drives it; a button: held past half way on `sign`
};

// What became of a rebinding. Moved: another action held the new key or button and gave it up,
// keeping its others; Swapped: it gave it up and took the rebound action's old one. Refused: the
// key is reserved (see InputBindings).
struct RebindResult {
  enum class Outcome { Bound, Moved, Swapped, Refused, Unchanged };
  Outcome outcome = Outcome::Unchanged;
  std::string other;  // the action the key or button came from, or that reserves it
};

// The keys and gamepad buttons of every action, as content/config/input.json gives them, and the
// player's changes. The engine names no action: the file does.
class InputBindings {
 public:
  // Null, with a log line naming `source` and what was wrong, for a malformed file.
  static std::optional<InputBindings> parse(std::string_view json, std::string_view source);
  static std::optional<InputBindings> load(const std::string& path);

  const std::vector<ActionBinding>& actions() const { return actions_; }
  const ActionBinding* find(std::string_view action) const;

  // Makes `key` the one key of `action`. A key held by another remappable action moves here and
  // that action takes this one's first old key in exchange (a swap); a fixed key of a remappable
  // action (Escape for pause) is refused, as is any key for an action that is not remappable.
  RebindResult rebindKey(std::string_view action, Key key);
  RebindResult rebindPad(std::string_view action, GamepadButton button);
  // Sets the player's part of an action as stored (no conflict checks); false for an unknown or
  // fixed action.
  bool setKeys(std::string_view action, std::vector<Key> keys);
  bool setPad(std::string_view action, std::vector<GamepadButton> buttons);

  // Replaces the sources' bindings with these.
  void applyTo(KeyboardSource& keyboard, GamepadSource& gamepad) const;

 private:
  ActionBinding* findMutable(std::string_view action);
  template <class T>
  RebindResult rebind(std::string_view action, T value);

  std::vector<ActionBinding> actions_;
};

// Names as the bindings file and the settings store write them ("Space", "J", "South").
std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);
std::string_view padButtonName(GamepadButton button);
std::optional<GamepadButton> padButtonFromName(std::string_view name);
// Comma-separated lists of names; null when a name is unknown.
std::string keyListText(const std::vector<Key>& keys);
std::optional<std::vector<Key>> parseKeyList(std::string_view text);
std::string padListText(const std::vector<GamepadButton>& buttons);
std::optional<std::vector<GamepadButton>> parsePadList(std::string_view text);

}  // namespace engine
