#include "engine/camera/register_types.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void registerCameraTypes() {
  TypeRegistry::add<Camera>("Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("depth", &Camera::depth)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("backgroundColorBottom", &Camera::backgroundColorBottom);
  TypeRegistry::add<VirtualCamera>("VirtualCamera")
      .field("follow", &VirtualCamera::follow)
      .field("orthographicSize", &VirtualCamera::orthographicSize)
      .field("damping", &VirtualCamera::damping)
      .field("priority", &VirtualCamera::priority)
      .field("amplitudeGain", &VirtualCamera::amplitudeGain)
      .field("frequencyGain", &VirtualCamera::frequencyGain)
      .field("noiseAmplitude", &VirtualCamera::noiseAmplitude)
      .field("noiseFrequency", &VirtualCamera::noiseFrequency);
  TypeRegistry::add<CameraBrain>("CameraBrain").order(CameraBrain::kOrder);
}

}  // namespace engine
