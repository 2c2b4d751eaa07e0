/*
 * Copies the live virtual camera's state onto the Camera of the same object once a frame.
 */
#include "engine/camera/camera_brain.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void CameraBrain::lateUpdate() {
  Camera* camera = getComponent<Camera>();
  VirtualCamera* view = VirtualCamera::live();
  if (!camera || !view) return;
  // Stepped before the reads below, so the camera shows this frame's position and shake, not the
  // last one's.
  view->step(engine().time().deltaTime);
  camera->object().setPosition(view->object().position());
  camera->orthographicSize = view->orthographicSize;
  camera->viewOffset = view->noiseOffset();
}

void CameraBrain::describe(TypeBuilder<CameraBrain>& type) { type.order(CameraBrain::kOrder); }

}  // namespace engine
