/*
 * Moves the player's key and gamepad choices between the settings store and the Input, and words
 * them for the controls page. applyStored lays the stored lists over the defaults, and store
 * writes only what differs from those defaults before handing the whole set to the Input. Both
 * skip actions that are not remappable. The label functions turn an action's bindings into display
 * text and change nothing.
 */
#include "game/ui/control_bindings.hpp"

#include <cctype>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/store/settings_store.hpp"

namespace Velbrin::ControlBindings {
using namespace engine;

namespace {
// Lists the changeable bindings before the fixed ones: SPACE in `mine` and W in `fixed` read
// "SPACE / W".
template <class T, class Label>
std::string joined(const std::vector<T>& fixed, const std::vector<T>& mine, Label label) {
  std::string out;
  for (const std::vector<T>* list : {&mine, &fixed})
    for (const T& v : *list) {
      if (!out.empty()) out += " / ";
      out += label(v);
    }
  return out.empty() ? "-" : out;
}
}  // namespace

void applyStored(Engine& e) {
  Input* in = e.get<Input>();
  SettingsStore* store = e.get<SettingsStore>();
  if (!in || !store) return;
  // Starts from the defaults, not from the bindings in use, so an action whose stored text is now
  // empty goes back to its default.
  InputBindings b = in->defaultBindings();
  for (const ActionBinding& a : in->defaultBindings().actions()) {
    if (!a.remappable) continue;
    const std::string keys = store->getString(kKeysPrefix + a.name), pad = store->getString(kPadPrefix + a.name);
    // Keys and pad are judged apart: a bad key list leaves the default keys but does not stop a
    // good pad list.
    if (!keys.empty()) {
      if (auto parsed = parseKeyList(keys)) b.setKeys(a.name, *parsed);
      else logError(std::string(kKeysPrefix) + a.name + " holds an unknown key '" + keys + "'; the default stays");
    }
    if (!pad.empty()) {
      if (auto parsed = parsePadList(pad)) b.setPad(a.name, *parsed);
      else logError(std::string(kPadPrefix) + a.name + " holds an unknown button '" + pad + "'; the default stays");
    }
  }
  // Handed over once, after every action is read, so the Input never holds a half-built set.
  in->setBindings(std::move(b));
}

void store(Engine& e, const InputBindings& bindings) {
  Input* in = e.get<Input>();
  SettingsStore* s = e.get<SettingsStore>();
  if (s) {
    for (const ActionBinding& a : bindings.actions()) {
      if (!a.remappable) continue;
      // With no Input there is no default to compare with, so the lists are written out in full.
      const ActionBinding* def = in ? in->defaultBindings().find(a.name) : nullptr;
      // An action left as the file has it stores nothing, so a later change of the file reaches it.
      const bool keysDefault = def && def->keys == a.keys, padDefault = def && def->pad == a.pad;
      // The empty text has to be written, not skipped, or an earlier stored choice would come back
      // at the next applyStored.
      s->setString(kKeysPrefix + a.name, keysDefault ? "" : keyListText(a.keys));
      s->setString(kPadPrefix + a.name, padDefault ? "" : padListText(a.pad));
    }
  }
  if (in) in->setBindings(bindings);
}

// Every action equals its default here, so store empties both texts of each remappable one.
// Without an Input the stored choices stay.
void resetToDefaults(Engine& e) {
  if (Input* in = e.get<Input>()) store(e, in->defaultBindings());
}

std::string keyLabel(Key key) {
  switch (key) {
    case Key::Escape: return "ESC";
    case Key::LeftShift: return "L-SHIFT";
    case Key::RightShift: return "R-SHIFT";
    case Key::LeftCtrl: return "L-CTRL";
    case Key::RightCtrl: return "R-CTRL";
    case Key::LeftAlt: return "L-ALT";
    case Key::RightAlt: return "R-ALT";
    default: break;
  }
  std::string out(keyName(key));
  // The cast matters: toupper is undefined for a negative char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string padButtonLabel(GamepadButton b) {
  switch (b) {
    case GamepadButton::South: return "A";
    case GamepadButton::East: return "B";
    case GamepadButton::West: return "X";
    case GamepadButton::North: return "Y";
    case GamepadButton::Back: return "BACK";
    case GamepadButton::Guide: return "GUIDE";
    case GamepadButton::Start: return "START";
    case GamepadButton::LeftStick: return "L-STICK";
    case GamepadButton::RightStick: return "R-STICK";
    case GamepadButton::LeftShoulder: return "LB";
    case GamepadButton::RightShoulder: return "RB";
    case GamepadButton::DpadUp: return "D-PAD UP";
    case GamepadButton::DpadDown: return "D-PAD DOWN";
    case GamepadButton::DpadLeft: return "D-PAD LEFT";
    case GamepadButton::DpadRight: return "D-PAD RIGHT";
    default: return "?";
  }
}

std::string keysLabel(const ActionBinding& a) { return joined(a.fixedKeys, a.keys, keyLabel); }
std::string padLabel(const ActionBinding& a) {
  std::string out = joined(a.fixedPad, a.pad, padButtonLabel);
  if (!a.axis || !a.stick) return out;
  // An action on the stick names it last, and "-" gives way to it: "A / D-PAD LEFT" becomes "A /
  // D-PAD LEFT / STICK".
  return out == "-" ? "STICK" : out + " / STICK";
}

}  // namespace Velbrin::ControlBindings
