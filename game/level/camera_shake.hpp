#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class VirtualCamera;
}

namespace Velbrin {

// Short shakes of the view through the virtual camera's noise gains.
class CameraShake : public engine::Behaviour {
 public:
  static inline engine::Ref<CameraShake> i;
  engine::Ref<engine::VirtualCamera> noise;

  void onCreate() override;
  void onStart() override;
  // Stops a shake in progress and starts a new one of 0.25 s.
  static void playShake();

 private:
  engine::Routine shake();
  engine::RoutineId running_ = 0;
};

// Points the virtual camera at the main camera with an orthographic size of 8.
class FollowTarget : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<FollowTarget>& type);
  engine::Ref<engine::Object> Target;
  float ortographic_Size = 8;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  void onStart() override;
};

}  // namespace Velbrin
