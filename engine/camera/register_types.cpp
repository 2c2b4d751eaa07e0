#include "engine/camera/register_types.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// The module's behaviour types, one line each; each describes itself in its own .cpp.
void registerCameraTypes() {
  ENGINE_REGISTER_TYPE(Camera);
  ENGINE_REGISTER_TYPE(VirtualCamera);
  ENGINE_REGISTER_TYPE(CameraBrain);
}

}  // namespace engine
