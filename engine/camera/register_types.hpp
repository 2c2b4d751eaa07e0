#pragma once

namespace engine {

// Registers Camera, VirtualCamera and CameraBrain with the type registry.
void registerCameraTypes();

}  // namespace engine
