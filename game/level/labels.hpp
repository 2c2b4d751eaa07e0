#pragma once
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Object;
}

namespace Velbrin {

// Display objects hold either a plain text or a text mesh; these write whichever is there.
void setLabel(engine::Object* holder, const std::string& text);
void setLabelColour(engine::Object* holder, engine::Color colour);

}  // namespace Velbrin
