#pragma once
#include "engine/core/behaviour.hpp"

namespace engine {

// On the object of a Camera: after the other behaviours' lateUpdate (registerCameraTypes gives
// it the execution order kOrder), puts the live virtual camera's view on the camera: the
// position, the size, and the shake as the camera's view offset. The shake never touches the
// object's position, so a virtual camera may follow the camera it drives. Without a live virtual
// camera the camera is left alone.
class CameraBrain : public Behaviour {
 public:
  static void describe(TypeBuilder<CameraBrain>& type);
  static constexpr int kOrder = 10000;
  void lateUpdate() override;
};

}  // namespace engine
