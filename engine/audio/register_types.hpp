#pragma once

namespace engine {

// Registers AudioSource with the type registry.
void registerAudioTypes();

}  // namespace engine
