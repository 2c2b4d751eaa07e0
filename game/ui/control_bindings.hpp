#pragma once
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/input/input_bindings.hpp"

namespace Velbrin {

// The player's keys and gamepad buttons, kept in the settings store beside the defaults of
// content/config/input.json: per remappable action, "INPUT_KEYS_<action>" and "INPUT_PAD_<action>"
// hold comma-separated names ("Q", "South"); a missing or empty one means the default.
namespace ControlBindings {
inline constexpr const char* kKeysPrefix = "INPUT_KEYS_";
inline constexpr const char* kPadPrefix = "INPUT_PAD_";

// The current Input gets the defaults with the stored changes. A stored name the game does not
// know is logged and that action keeps its default.
void applyStored(engine::Engine& e);
// Stores the bindings of every remappable action and gives them to the Input.
void store(engine::Engine& e, const engine::InputBindings& bindings);
// Back to the bindings file: the stored changes are emptied.
void resetToDefaults(engine::Engine& e);

// What the controls page shows: "SPACE / W", "A / D-PAD LEFT"; "-" for none.
std::string keysLabel(const engine::ActionBinding& action);
std::string padLabel(const engine::ActionBinding& action);
std::string keyLabel(engine::Key key);
std::string padButtonLabel(engine::GamepadButton button);
}  // namespace ControlBindings

}  // namespace Velbrin
