/*
 * Shakes the view by raising a virtual camera's noise gains for a quarter of a second, and
 * separately sets up a virtual camera to follow the main camera's object. playShake works through
 * the scene instance i, whose running_ names the shake in progress.
 */
#include "game/level/camera_shake.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/type_registry.hpp"
#include "game/state/persistent_instance.hpp"
#include "game/level/level_for_hero.hpp"
#include "game/ui/accessibility.hpp"

namespace Velbrin {
using namespace engine;

void CameraShake::onCreate() {
  claimSceneInstance(this, i);
  provideLevelToHero(engine());
}

void CameraShake::onStart() { noise = object().getComponent<VirtualCamera>(); }

void CameraShake::playShake() {
  if (!i || !i->object().activeInHierarchy() || !Accessibility::screenShake(i->engine())) return;
  // A stopped routine never reaches its own reset, so the gains keep their values until the
  // replacement runs to its end.
  if (i->running_) i->stopRoutine(i->running_);
  i->running_ = i->startRoutine(i->shake());
}

Routine CameraShake::shake() {
  co_await nextFrame();
  if (noise) {
    noise->amplitudeGain = 2;
    noise->frequencyGain = 2;
  }
  co_await seconds(0.25);
  if (noise) {
    noise->amplitudeGain = 0;
    noise->frequencyGain = 0;
  }
  running_ = 0;
}

void FollowTarget::onStart() {
  ortographic_Size = 8;
  if (Camera* main = Camera::main()) Target = &main->object();
  virtualCamera = object().getComponent<VirtualCamera>();
  if (virtualCamera) {
    virtualCamera->orthographicSize = ortographic_Size;
    virtualCamera->follow = Target;
  }
}

void FollowTarget::describe(engine::TypeBuilder<FollowTarget>& type) {
  ENGINE_FIELDS(type, Target);
}

}  // namespace Velbrin
