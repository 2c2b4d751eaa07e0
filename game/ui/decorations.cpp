/*
 * Small scene behaviours: a spinner turned on each update, a frame-rate label that destroys itself
 * on start, a fog switch driven by four panels, and a particle holder. They share no state and
 * work only with their own object and the references they hold.
 */
#include "game/ui/decorations.hpp"

#include <cmath>

#include "engine/anim/particle_system.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_fog.hpp"
#include "engine/ui/text.hpp"

namespace Velbrin {
using namespace engine;

void CircleLoading::onCreate() { rectComponent = getComponent<RectTransform>(); }

// Scaled by the frame's time, so the speed does not depend on the frame rate: 250 degrees per
// second over 0.02 s turns it 5 degrees.
void CircleLoading::update() { object().rotate(rotateSpeed * gameTime().deltaTime); }

void Statistics::onStart() {
  if (fpsteks) destroy(&fpsteks->object());
  destroy(&object());
}

void Statistics::update() {
  if (!Show_FPS || gameTime().realTime <= 0) return;
  fps = static_cast<float>(gameTime().frameCount / gameTime().realTime);
  if (fpsteks) fpsteks->text = std::to_string(static_cast<long>(std::nearbyint(fps))) + " FPS";
}

void FogController::onCreate() { fogsPE = getComponent<ScreenFog>(); }

void FogController::update() {
  // A panel that is not set counts as not shown, so a scene without one of them still gets its
  // fog.
  auto shown = [](const Ref<Object>& o) { return o && o->activeSelf(); };
  const bool anyPanel = shown(panel_pause) || shown(canvasWin) || shown(canvasFailed) || shown(canvasLoading);
  if (fogsPE) fogsPE->setEnabled(!anyPanel);
}

void ChangeColorParticle::onCreate() { particle = getComponent<ParticleSystem>(); }

// Kept for the scenes that call it; it changes nothing.
void ChangeColorParticle::ChangeColor() {}

void CircleLoading::describe(engine::TypeBuilder<CircleLoading>& type) { ENGINE_FIELDS(type, rotateSpeed); }

void Statistics::describe(engine::TypeBuilder<Statistics>& type) { ENGINE_FIELDS(type, Show_FPS, fpsteks); }

void FogController::describe(engine::TypeBuilder<FogController>& type) {
  ENGINE_FIELDS(type, panel_pause, canvasWin, canvasFailed, canvasLoading);
}

void ChangeColorParticle::describe(engine::TypeBuilder<ChangeColorParticle>& type) {
  ENGINE_OPS(type, ChangeColor);
}

}  // namespace Velbrin
