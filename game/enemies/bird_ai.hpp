#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/enemies/monster.hpp"
#include "game/progress/level_type.hpp"

namespace engine {
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A flying enemy: hovers at home, flies straight at a hero inside its follow range, and inside
// its attack range fires a laser from each eye every 2 seconds, drifting home between volleys.
// It always faces the hero, and pays out gold, bonus and score when it is killed.
class BirdAI : public Monster {
 public:
  static void describe(engine::TypeBuilder<BirdAI>& type);
  BirdAI() { HealthPoint = 200; }
  enum class EnemyName : int { horn_bird = 0, skull_bird = 1, blue_bat = 2 };

  EnemyName AIName = EnemyName::horn_bird;
  float follow_range = 20;  // 2D distance in units
  float attack_range = 5.5f;
  float speed = 4;  // units/s
  engine::Ref<engine::Object> bullet;
  engine::Ref<engine::Object> laser_eye, laser_eye2;
  const engine::AudioClip* bird_sound = nullptr;
  const engine::AudioClip* laser_sound = nullptr;
  float localScaleY = 1;
  engine::Vec2 targetAwal;  // home: where the flyer stood on creation
  double delay_attack = 0;  // game-clock stamp before which no volley is fired
  float distance = 0;

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onDestroy() override;

  void Shot_Laser();
  bool hitOnLayer(int layer) const override;

  struct Stats {
    int healthPoint;
    float speed, followRange, attackRange;
  };
  // The stats row of a kind at a difficulty; false where the scene's values stay.
  static bool statsFor(EnemyName name, LevelType level, Stats& out);
  // Bonus a kill adds at a difficulty.
  static int bonusFor(LevelType level);

 private:
  void FaceHero();
  engine::Routine flashEyes(float time);
};

}  // namespace Velbrin
