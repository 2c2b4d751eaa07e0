#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/level/game_manager.hpp"
#include "game/progress/level_type.hpp"

namespace engine {
class Collider;
class Rigidbody2D;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A laser projectile: aims once at the hero where it stands when fired and flies straight at a
// fixed speed while its sprite turns towards the aim. It hurts the hero on contact and bursts on
// ground, platforms and the hero's shurikens; everything else it passes through.
class LaserController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LaserController>& type);
  engine::Ref<engine::Object> textDamage;
  int damage = 3;          // by map and difficulty, set on creation
  float speed = 8;         // units/s; also the turning rate of the sprite
  int tambahan_angle = 0;  // degrees added to the aim for the sprite's rotation
  engine::Ref<engine::Object> laser_particle;
  const engine::AudioClip* kena_objek = nullptr;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vec2 dir_for_angle;
  float angle = 0;  // degrees

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  // The damage of a projectile on a map at a difficulty; false where the template's stays.
  static bool damageFor(Map map, LevelType level, int& out);
};

}  // namespace Velbrin
