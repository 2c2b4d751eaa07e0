#pragma once

namespace engine {

// Registers the UI component types and their fields, so scene files can build menus.
void registerUiTypes();

}  // namespace engine
