#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/level/gates/sesion.hpp"
#include "game/progress/level_type.hpp"

namespace engine {
class Animator;
class Slider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// A flying enemy: hovers at home, flies straight at a hero inside its follow range, and inside
// its attack range fires a laser from each eye every 2 seconds, drifting home between volleys.
// It always faces the hero, and pays out gold, bonus and score when it is killed.
class BirdAI : public engine::Behaviour, public SectionMember {
 public:
  static void describe(engine::TypeBuilder<BirdAI>& type);
  enum class EnemyName : int { horn_bird = 0, skull_bird = 1, blue_bat = 2 };

  Sesion sesion = Sesion::sesion_0;
  Sesion section() const override { return sesion; }
  EnemyName AIName = EnemyName::horn_bird;
  float follow_range = 20;  // 2D distance in units
  float attack_range = 5.5f;
  int HealthPoint = 200;
  float speed = 4;  // units/s
  engine::Ref<engine::Object> Fill;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Object> darah;
  bool moveRight = true;
  engine::Ref<engine::Object> DeadEffect;
  engine::Ref<engine::Object> bullet;
  engine::Ref<engine::Object> laser_eye, laser_eye2;
  bool Hurt = false;
  const engine::AudioClip* bird_sound = nullptr;
  const engine::AudioClip* laser_sound = nullptr;
  const engine::AudioClip* kena_pedang = nullptr;
  const engine::AudioClip* kena_kunai = nullptr;
  const engine::AudioClip* dead = nullptr;
  engine::Ref<engine::Object> GoldReward;
  bool GetReward = false;
  float localScaleX = 1, localScaleY = 1;
  float darah_localScaleX = 1;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Animator> anim;
  engine::Vec2 targetAwal;  // home: where the flyer stood on creation
  double delay_attack = 0;  // game-clock stamp before which no volley is fired
  float distance = 0;

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onDestroy() override;

  void PlayHurtAnim();
  void ShowHealthBar(float time);
  void DisableHurt();
  void Shot_Laser();

  struct Stats {
    int healthPoint;
    float speed, followRange, attackRange;
  };
  // The stats row of a kind at a difficulty; false where the scene's values stay.
  static bool statsFor(EnemyName name, LevelType level, Stats& out);
  // Bonus a kill adds at a difficulty.
  static int bonusFor(LevelType level);

 private:
  void SetWarnaDarah();
  void FaceHero();
  engine::Routine setHurtAnim();
  engine::Routine OnOffHealthBar(float time);
  engine::Routine flashEyes(float time);
  void setBool(const char* name, bool v);
};

}  // namespace Velbrin
