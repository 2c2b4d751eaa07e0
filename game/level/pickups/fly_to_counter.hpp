#pragma once
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace Velbrin {

// One frame of a collected pickup's flight to its counter on the play display: towards `counter`
// at `speed` units a second of game time, drawn at `flyingScale`. Once within `reach` of it (at
// once with no counter) its sprites are hidden and this answers true; removing it is the caller's.
bool flyToCounter(engine::Object& pickup, const engine::Ref<engine::Object>& counter, float speed,
                  engine::Vec2 flyingScale, float reach);

}  // namespace Velbrin
