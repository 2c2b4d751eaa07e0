#pragma once

namespace velbrin_app {

// Behaviours of the sample scene: they log their lifecycle, spawn copies of a template from a
// routine and remove them after a while, so a headless run shows the engine's order of events.
void registerSampleBehaviours();

}  // namespace velbrin_app
