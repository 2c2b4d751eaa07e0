#include "game/level/parallax_background.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {
using namespace engine;

void ParallaxBackground::onCreate() {
  // Reset on creation, so layers keep their world position unless code sets a factor later.
  parallaxEffectMultipier = {0, 0};
  if (Camera* main = Camera::main()) cameraTranasform = &main->object();
  if (cameraTranasform) lastCameraPos = cameraTranasform->position();
}

void ParallaxBackground::lateUpdate() {
  if (!cameraTranasform) return;
  Vec2 cam = cameraTranasform->position();
  Vec2 moved = cam - lastCameraPos;
  object().translate({moved.x * parallaxEffectMultipier.x, moved.y * parallaxEffectMultipier.y});
  lastCameraPos = cam;
}

void ParallaxBackground::describe(engine::TypeBuilder<ParallaxBackground>& type) {
  ENGINE_FIELDS(type, parallaxEffectMultipier);
}

}  // namespace Velbrin
