/*
 * Moves platforms and keeps the hero on them by making it a child of the platform while its
 * collider stays in the trigger. PadMovement takes its path from TravelBetweenBounds, while
 * PadFall passes from shaking to falling to removal through the flags getar and jatuh, which
 * drop() and update() share. Both kinds use carryHero and dropHero, so a hero belongs to one
 * platform at a time.
 */
#include "game/hazards/platforms.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collider.hpp"
#include "game/player/player_controller.hpp"

namespace Velbrin {
using namespace engine;

bool isHeroCollider(const Collider& c) { return c.object().layer() == Layers::index("Player"); }

void carryHero(Object& platform) {
  if (PlayerController* hero = PlayerController::i.get())
    if (hero->object().parent() != &platform) hero->object().setParent(&platform, true);
}

// Only a hero still attached to this platform is released, so leaving one platform late cannot
// undo a ride already begun on another.
void dropHero(Object& platform) {
  if (PlayerController* hero = PlayerController::i.get())
    if (hero->object().parent() == &platform) hero->object().setParent(nullptr, true);
}

void PadMovement::onCreate() {
  chooseMode();
  speed = 4;
}

void PadMovement::update() { step(object(), speed, gameTime().deltaTime); }

void PadMovement::onTriggerStay(Collider& other) {
  if (isHeroCollider(other)) carryHero(object());
}

void PadMovement::onTriggerExit(Collider& other) {
  if (isHeroCollider(other)) dropHero(object());
}

void PadFall::onCreate() { suara = getComponent<AudioSource>(); }

void PadFall::update() {
  if (getar) {
    amount = 0.05f;
    speed = 50;
    // The offset is added to the current position, not to a stored rest position, and is at most
    // 0.05 units a frame.
    Vec2 p = object().localPosition();
    object().setLocalPosition({p.x + std::sin(static_cast<float>(gameTime().time) * speed) * amount, p.y});
  } else {
    amount = speed = 0;
  }
  if (jatuh) object().translate({0, -5 * gameTime().deltaTime});
}

void PadFall::onTriggerStay(Collider& other) {
  if (!isHeroCollider(other)) return;
  // Nothing lowers this flag again, so stepping off does not save the platform.
  getar = true;
  if (suara && !suara->isPlaying()) suara->play();
  // Each trigger call during contact starts another routine. The earliest sets the times: the fall
  // at 0.5 s and the removal at 1.3 s, after about 4 units of falling at 5 units per second.
  startRoutine(drop());
  carryHero(object());
}

void PadFall::onTriggerExit(Collider& other) {
  if (isHeroCollider(other)) dropHero(object());
}

Routine PadFall::drop() {
  co_await seconds(0.5);
  jatuh = true;
  co_await seconds(0.8);
  if (vanished_) co_return;
  vanished_ = true;
  if (smoke_particle) instantiate(*smoke_particle, object().position(), 0);
  // The hero standing on it stays in the level.
  dropHero(object());
  destroy(&object());
}

void PadFall::describe(engine::TypeBuilder<PadFall>& type) { ENGINE_FIELDS(type, smoke_particle); }

// Level scenes name the platform both ways.
void PadMovement::describe(engine::TypeBuilder<PadMovement>& type) {
  TravelBetweenBounds::describeTravel(type);
  type.alias("Velbrin.PadMovement");
}
}  // namespace Velbrin
