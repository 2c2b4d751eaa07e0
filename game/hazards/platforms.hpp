#pragma once
#include "engine/core/engine.hpp"
#include "game/hazards/travel_between_bounds.hpp"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace Velbrin {

// A platform moving between two bounds at 4 units per second; it carries the hero standing on it.
class PadMovement : public engine::Behaviour, public TravelBetweenBounds {
 public:
  static void describe(engine::TypeBuilder<PadMovement>& type);
  float speed = 4;

  void onCreate() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

// A platform that shakes and hums at the first touch, falls half a second later and vanishes in
// smoke 1.3 seconds after that touch.
class PadFall : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PadFall>& type);
  engine::Ref<engine::Object> smoke_particle;
  float amount = 0;
  float speed = 0;
  bool getar = false;
  bool jatuh = false;
  engine::Ref<engine::AudioSource> suara;

  void onCreate() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine drop();
  bool vanished_ = false;  // the first drop routine to end removes the platform; the others do nothing
};

// Whether a collider belongs to the hero (its layer is "Player").
bool isHeroCollider(const engine::Collider& c);
// The hero rides on `platform` / gets off it.
void carryHero(engine::Object& platform);
void dropHero(engine::Object& platform);

}  // namespace Velbrin
