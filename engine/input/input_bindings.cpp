/*
 * Reads the actions of a JSON text into a list, lets the player's part of that list be changed,
 * and writes the result into the keyboard and gamepad sources as bindings. Reading is all or
 * nothing: the first error rejects the whole text. The name tables serve both directions, for the
 * file and for the comma-separated lists. Edits change only the list, so they drive nothing until
 * applyTo() is called with the sources.
 */
#include "engine/input/input_bindings.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// Indexed by the enum value, so the order must be that of Key. A list that is too short still
// compiles and leaves empty names at its end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt"};
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kPadNames = {
    "South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick", "RightStick",
    "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// Returns the enum value equal to the matching index. The search begins at `first`, which lets a
// caller shut out leading entries.
template <class T, size_t N>
std::optional<T> fromName(const std::array<std::string_view, N>& names, std::string_view name, size_t first = 0) {
  for (size_t i = first; i < N; ++i)
    if (names[i] == name) return static_cast<T>(i);
  return std::nullopt;
}

// Cuts the text at each comma and gives up on the first name `from` does not know. "Space,J" gives
// two keys and an empty text an empty list, which is not an error. Spaces are not trimmed, so
// "Space, J" fails on " J".
template <class T, class FromName>
std::optional<std::vector<T>> parseList(std::string_view text, FromName from) {
  std::vector<T> out;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::optional<T> v = from(text.substr(0, comma));
    if (!v) return std::nullopt;
    out.push_back(*v);
    // Without a comma left the rest becomes empty, which ends the loop; npos + 1 would wrap to 0
    // and read the same text again.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return out;
}

// The inverse of parseList: values are joined with bare commas, without spaces, so the text can be
// read back.
template <class T, class Name>
std::string listText(const std::vector<T>& values, Name name) {
  std::string out;
  for (const T& v : values) {
    if (!out.empty()) out += ',';
    out += name(v);
  }
  return out;
}

// Reads the named list field of an action; false (and `error` set) when a name is unknown.
template <class T, class FromName>
bool readNames(const nlohmann::json& action, const char* field, std::vector<T>& out, FromName from, std::string& error) {
  // A missing field is no error and leaves the list as it was.
  if (!action.contains(field)) return true;
  const nlohmann::json& list = action[field];
  if (!list.is_array()) {
    error = std::string("'") + field + "' is not a list";
    return false;
  }
  for (const nlohmann::json& n : list) {
    // An entry that is not a string is handled as an unknown name, because get<std::string>()
    // would throw on it.
    const std::optional<T> v = n.is_string() ? from(n.get<std::string>()) : std::nullopt;
    if (!v) {
      error = std::string("'") + field + "' names an unknown " + (n.is_string() ? "'" + n.get<std::string>() + "'" : "value");
      return false;
    }
    out.push_back(*v);
  }
  return true;
}

// Checks one entry step by step and stops at the first fault. Each null return sets `error` first,
// which parse() relies on to notice the failure.
std::optional<ActionBinding> readAction(const nlohmann::json& a, std::string& error) {
  if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
    error = "an action has no name";
    return std::nullopt;
  }
  ActionBinding b;
  b.name = a["name"].get<std::string>();
  // The presence of "axis" decides the kind of action; an entry with both fields is an axis and
  // its "button" is not read.
  const bool isAxis = a.contains("axis");
  const char* controlField = isAxis ? "axis" : "button";
  if (!a.contains(controlField) || !a[controlField].is_string() || a[controlField].get<std::string>().empty()) {
    error = "action '" + b.name + "' names no button or axis";
    return std::nullopt;
  }
  b.control = a[controlField].get<std::string>();
  b.axis = isAxis;
  // A missing sign reads 0. The check below refuses that for an axis or a stick, where a side is
  // needed, and accepts it for a plain button.
  b.sign = a.value("sign", 0);
  b.remappable = a.value("remappable", false);
  if ((isAxis || a.contains("stick")) && b.sign != -1 && b.sign != 1) {
    error = "action '" + b.name + "' needs a sign of -1 or 1";
    return std::nullopt;
  }
  std::string fieldError;
  // The || chain stops at the first bad list, so fieldError describes that one.
  if (!readNames<Key>(a, "keys", b.keys, keyFromName, fieldError) ||
      !readNames<GamepadButton>(a, "gamepad", b.pad, padButtonFromName, fieldError) ||
      !readNames<Key>(a, "fixedKeys", b.fixedKeys, keyFromName, fieldError) ||
      !readNames<GamepadButton>(a, "fixedGamepad", b.fixedPad, padButtonFromName, fieldError)) {
    error = "action '" + b.name + "': " + fieldError;
    return std::nullopt;
  }
  if (a.contains("stick")) {
    b.stick = a["stick"].is_string() ? fromName<GamepadAxis>(kAxisNames, a["stick"].get<std::string>()) : std::nullopt;
    if (!b.stick) {
      error = "action '" + b.name + "' names an unknown stick";
      return std::nullopt;
    }
  }
  // The player's lists can be changed only on remappable actions, so keys given there for another
  // action are refused instead of being quietly treated as fixed.
  if (!b.remappable && (!b.keys.empty() || !b.pad.empty())) {
    error = "action '" + b.name + "' is not remappable: its keys belong in 'fixedKeys' and 'fixedGamepad'";
    return std::nullopt;
  }
  return b;
}

// Picks the key or the pad list by type, so rebind() is written once for both. The branch must be
// `if constexpr`, as the two lists have different types.
template <class T>
std::vector<T>& playerPart(ActionBinding& a) {
  if constexpr (std::is_same_v<T, Key>) return a.keys;
  else return a.pad;
}
template <class T>
const std::vector<T>& fixedPart(const ActionBinding& a) {
  if constexpr (std::is_same_v<T, Key>) return a.fixedKeys;
  else return a.fixedPad;
}
template <class T>
bool holds(const std::vector<T>& list, T v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

// A value outside the table reads as "Unknown" instead of indexing past its end.
std::string_view keyName(Key key) { return key < Key::Count ? kKeyNames[static_cast<size_t>(key)] : "Unknown"; }
// The search starts at 1, so the text "Unknown" is not accepted as a key.
std::optional<Key> keyFromName(std::string_view name) { return fromName<Key>(kKeyNames, name, 1); }
std::string_view padButtonName(GamepadButton b) { return b < GamepadButton::Count ? kPadNames[static_cast<size_t>(b)] : ""; }
std::optional<GamepadButton> padButtonFromName(std::string_view name) { return fromName<GamepadButton>(kPadNames, name); }

std::string keyListText(const std::vector<Key>& keys) { return listText(keys, keyName); }
std::optional<std::vector<Key>> parseKeyList(std::string_view text) { return parseList<Key>(text, keyFromName); }
std::string padListText(const std::vector<GamepadButton>& b) { return listText(b, padButtonName); }
std::optional<std::vector<GamepadButton>> parsePadList(std::string_view text) {
  return parseList<GamepadButton>(text, padButtonFromName);
}

std::optional<InputBindings> InputBindings::parse(std::string_view json, std::string_view source) {
  // The last argument turns exceptions off: malformed text gives a discarded value, tested below.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  std::string error;
  InputBindings out;
  if (doc.is_discarded() || !doc.is_object()) error = "not a JSON object";
  else if (!doc.contains("actions") || !doc["actions"].is_array()) error = "no 'actions' list";
  else {
    std::set<std::string, std::less<>> names;
    for (const nlohmann::json& a : doc["actions"]) {
      std::optional<ActionBinding> b = readAction(a, error);
      if (!b) break;
      // Names must be unique because find() returns the first match, and a second action of that
      // name could not be reached.
      if (!names.insert(b->name).second) {
        error = "action '" + b->name + "' is given twice";
        break;
      }
      out.actions_.push_back(std::move(*b));
    }
  }
  // Actions read before the fault are thrown away with `out`, so a caller gets the complete list
  // or nothing.
  if (!error.empty()) {
    logError(std::string(source) + ": " + error + "; the keys and gamepad do nothing");
    return std::nullopt;
  }
  return out;
}

std::optional<InputBindings> InputBindings::load(const std::string& path) {
  const std::optional<std::string> text = readWholeFileOrLog(path);
  if (!text) return std::nullopt;
  return parse(*text, path);
}

const ActionBinding* InputBindings::find(std::string_view action) const {
  for (const ActionBinding& a : actions_)
    if (a.name == action) return &a;
  return nullptr;
}

ActionBinding* InputBindings::findMutable(std::string_view action) {
  // Casting const away is allowed here because this method is not const, so the list itself can be
  // changed.
  return const_cast<ActionBinding*>(std::as_const(*this).find(action));
}

// Refusals and the unchanged case return before anything is modified. After that the value is
// taken from its other holders and becomes the target's only one. With jump on Space and attack on
// J, rebinding jump to J leaves attack on Space: Swapped. Had attack held J and K, it would keep
// K: Moved.
template <class T>
RebindResult InputBindings::rebind(std::string_view action, T value) {
  ActionBinding* target = findMutable(action);
  if (!target || !target->remappable) return {RebindResult::Outcome::Refused, ""};
  std::vector<T>& mine = playerPart<T>(*target);
  if (mine.size() == 1 && mine.front() == value) return {RebindResult::Outcome::Unchanged, ""};
  // The target is checked too, so an action's own fixed key is refused as well.
  for (const ActionBinding& a : actions_)
    if (a.remappable && holds(fixedPart<T>(a), value)) return {RebindResult::Outcome::Refused, a.name};
  const bool hadOne = !mine.empty();
  // Copied now because `mine` is overwritten at the end. With no old key the value is a filler
  // that is not used.
  const T old = hadOne ? mine.front() : value;
  RebindResult result{RebindResult::Outcome::Bound, ""};
  for (ActionBinding& a : actions_) {
    if (&a == target || !a.remappable) continue;
    std::vector<T>& theirs = playerPart<T>(a);
    if (!holds(theirs, value)) continue;
    std::erase(theirs, value);
    // If several actions held the value, the result names the last of them.
    result = {RebindResult::Outcome::Moved, a.name};
    // The other action is left with something to press: it takes the old key in exchange.
    if (theirs.empty() && hadOne) {
      theirs.push_back(old);
      result.outcome = RebindResult::Outcome::Swapped;
    }
  }
  // Any further keys of the target are dropped: a list of two becomes a list of one.
  mine = {value};
  return result;
}

RebindResult InputBindings::rebindKey(std::string_view action, Key key) {
  // Unknown stands for the empty side of an axis in applyTo(), so it cannot be bound as a key.
  if (key == Key::Unknown || key >= Key::Count) return {RebindResult::Outcome::Refused, ""};
  return rebind(action, key);
}

RebindResult InputBindings::rebindPad(std::string_view action, GamepadButton button) {
  if (button >= GamepadButton::Count) return {RebindResult::Outcome::Refused, ""};
  return rebind(action, button);
}

bool InputBindings::setKeys(std::string_view action, std::vector<Key> keys) {
  ActionBinding* a = findMutable(action);
  if (!a || !a->remappable) return false;
  // An empty list is accepted and leaves the action with its fixed keys alone.
  a->keys = std::move(keys);
  return true;
}

bool InputBindings::setPad(std::string_view action, std::vector<GamepadButton> buttons) {
  ActionBinding* a = findMutable(action);
  if (!a || !a->remappable) return false;
  a->pad = std::move(buttons);
  return true;
}

void InputBindings::applyTo(KeyboardSource& keyboard, GamepadSource& gamepad) const {
  // Binding only appends on the gamepad side, so without clearing first a second call would leave
  // the old bindings active beside the new.
  keyboard.clearBindings();
  gamepad.clearBindings();
  std::set<std::pair<GamepadAxis, std::string>> sticks;  // one analog binding per stick and axis
  for (const ActionBinding& a : actions_) {
    for (const std::vector<Key>* keys : {&a.keys, &a.fixedKeys})
      for (Key k : *keys) {
        // A key drives one side of an axis: the sign picks the negative or the positive place, and
        // Unknown fills the other.
        if (!a.axis) keyboard.bindButton(k, a.control);
        else if (a.sign < 0) keyboard.bindAxis(a.control, k, Key::Unknown);
        else keyboard.bindAxis(a.control, Key::Unknown, k);
      }
    for (const std::vector<GamepadButton>* pad : {&a.pad, &a.fixedPad})
      for (GamepadButton b : *pad) {
        if (a.axis) gamepad.bindButtonAxis(a.control, b, a.sign);
        else gamepad.bindButton(b, a.control);
      }
    if (!a.stick) continue;
    if (a.axis) {
      // Left and right are two actions that may name the same stick and axis. The insertion
      // succeeds for the first only, so the stick is bound once, and its full range covers both
      // sides.
      if (sticks.emplace(*a.stick, a.control).second) gamepad.bindStick(*a.stick, a.control);
    } else {
      // A button needs no such check, since each action has its own side and control.
      gamepad.bindStickButton(*a.stick, a.control, a.sign);
    }
  }
}

}  // namespace engine
