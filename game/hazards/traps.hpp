#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/hazards/travel_between_bounds.hpp"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody2D;
}  // namespace engine

namespace Velbrin {

// A spinning blade travelling between bounds: throws the hero up with 10 damage on contact.
class blade : public engine::Behaviour, public TravelBetweenBounds {
 public:
  static void describe(engine::TypeBuilder<blade>& type);
  engine::Ref<engine::Object> panel_pause;
  engine::Ref<engine::Object> textDamage;
  int damage = 10;
  float speed = 6;
  engine::Ref<engine::AudioSource> suara;
  engine::Ref<engine::Object> target;
  double delay = 0;

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
};

// A saw running along a ledge, turning where its ray finds no ground.
class saw : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<saw>& type);
  engine::Ref<engine::Object> textDamage;
  int damage = 10;
  bool moveRight = true;
  engine::LayerMask ground;
  float range = 1;
  engine::Ref<engine::Object> castPoint;
  engine::Ref<engine::AudioSource> suara;
  engine::Ref<engine::Object> target;
  engine::Vec2 dir;
  float localScaleX = 1;
  double delay = 0;

  void onStart() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
};

// An axe on a pendulum, kicked every 8 seconds; it pushes the hero away hard and damages.
class swingAxe : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<swingAxe>& type);
  int damage = 10;
  float force = 0;
  engine::Ref<engine::Object> textDamage;
  engine::Ref<engine::Rigidbody2D> rb;
  double delay = 0;
  double delay2 = 0;

  void onStart() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
};

// An axe's chain: pushes the hero away on every physics step of contact, without damage.
class Chain : public engine::Behaviour {
 public:
  void onTriggerStay(engine::Collider& other) override;
};

// The hum of a trap: full volume within 27 units of its target, silent beyond.
void humTowards(engine::AudioSource* hum, const engine::Object& trap, engine::Ref<engine::Object>& target);

}  // namespace Velbrin
