/*
 * Scrolls sprite textures by shifting their horizontal offset instead of moving the objects. The
 * backdrop derives its offsets from the target's distance to its starting x, the water from the
 * game clock. Both compute the offset afresh each frame, so no error builds up.
 */
#include "game/level/texture_scrolling.hpp"

#include <algorithm>

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/anim/sprite_renderer.hpp"

namespace Velbrin {
using namespace engine;

namespace {
// std::fmod keeps the sign of its first operand, as the scroll expects.
void scrollTo(SpriteRenderer* r, float x) {
  // Keeps only the fraction, as whole repeats look the same: 2.25 gives 0.25 and -2.25 gives
  // -0.25.
  if (r) r->textureOffset.x = std::fmod(x, 1.0f);
}
}  // namespace

void BackGroundController::onCreate() {
  if (!target)
    if (Camera* main = Camera::main()) target = &main->object();
  startPosX = target ? target->position().x : 0;
  if (Background) Background->sortingOrder = BG_order;
  if (Midground) Midground->sortingOrder = MG_order;
  if (Foreground) Foreground->sortingOrder = FG_order;
}

void BackGroundController::update() {
  if (artWidth > 0)
    if (const Camera* main = Camera::main()) {
      // A half width of 12 over art 20 wide gives 24 / 20 = 1.2; over art 30 wide the 0.8 is
      // raised to 1, so the backdrop never shrinks.
      const float scale = std::max(1.0f, 2 * main->halfExtents().x / artWidth);
      object().setLocalScale({scale, scale});
    }
  if (!target) return;
  // Zero at the start, so the layers begin unshifted wherever the target stands.
  float dx = target->position().x - startPosX;
  scrollTo(Background.get(), dx * speedBG);
  scrollTo(Midground.get(), dx * speedMG);
  scrollTo(Foreground.get(), dx * speedFG);
}

void WaterScrollingEffect::onCreate() {
  water = object().getComponent<SpriteRenderer>();
  if (water) water->sortingOrder = sortingOrder;
}

void WaterScrollingEffect::update() {
  scrollTo(water.get(), static_cast<float>(gameTime().time) * speed);
}

void BackGroundController::describe(engine::TypeBuilder<BackGroundController>& type) {
  ENGINE_FIELDS(type,
      BG_order, MG_order, FG_order, Background, Midground, Foreground, speedBG, speedMG, speedFG, target, artWidth);
}

void WaterScrollingEffect::describe(engine::TypeBuilder<WaterScrollingEffect>& type) {
  ENGINE_FIELDS(type, speed, sortingOrder);
}

}  // namespace Velbrin
