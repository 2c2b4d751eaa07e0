#pragma once
#include "engine/core/engine.hpp"

namespace Velbrin {

// A new copy of the spinner resource "CanvasCircleLoading", rendering over the world, set active
// or not; null (logged) when the resource is missing. Copies stay until their scene is unloaded.
engine::Ref<engine::Object> CloneCanvasCircleloading(engine::Engine& engine, bool enabled);

}  // namespace Velbrin
