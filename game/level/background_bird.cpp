/*
 * Flies a background bird between its starting point and a limit taken from the level camera's
 * bounds. onStart fixes both limits once, according to the initial direction, and update turns the
 * bird whenever it has passed one of them.
 */
#include "game/level/background_bird.hpp"

#include "engine/anim/sprite_renderer.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/type_registry.hpp"
#include "game/level/level_camera.hpp"

namespace Velbrin {
using namespace engine;

void BirdOnBackground::onStart() {
  sr = getComponent<SpriteRenderer>();
  if (Camera* main = Camera::main()) levelCamera = main->getComponent<LevelCamera>();
  const WorldRect bounds = levelCamera ? levelCamera->_levelBounds : WorldRect{};
  const float start = object().position().x;
  if (moveRight) {
    batasKanan = bounds.width;
    batasKiri = start;
  } else {
    batasKanan = start;
    // The start is the right limit here, and the left one lies 15 units outside the level's left
    // edge.
    batasKiri = bounds.xMin() - 15;
  }
}

void BirdOnBackground::update() {
  const float x = object().localPosition().x;
  if (x > batasKanan)
    moveRight = false;
  else if (x < batasKiri)
    moveRight = true;
  const float step = moveSpeed * gameTime().deltaTime;
  if (sr) sr->flipX = moveRight;
  object().setLocalPosition({x + (moveRight ? step : -step), object().localPosition().y});
}

void BirdOnBackground::describe(engine::TypeBuilder<BirdOnBackground>& type) {
  ENGINE_FIELDS(type, moveSpeed, moveRight);
}

}  // namespace Velbrin
