#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/level/gates/sesion.hpp"
#include "game/player/weapon_target.hpp"
#include "game/progress/level_type.hpp"

namespace engine {
class Animator;
class Collider;
class EdgeCollider2D;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// What the two bosses share: standing idle until the opening dialogue ends, then walking their
// platform towards the hero, two strikes drawn at random, the hero's weapons bringing the health
// down, a death that drops coins and opens the defeat dialogue, and the pay-out on removal.
// BossBattle1 and BossBattle2 add how they see the hero and what they do at death.
class BossBattle : public engine::Behaviour, public SectionMember, public WeaponTarget {
 public:
  bool isReadyToBattle = false;
  engine::Ref<engine::Object> itemSpawner;
  engine::Ref<engine::Object> dialogTriggerOnDead;
  engine::Ref<engine::EdgeCollider2D> meleeCollider;
  std::string boss_name;
  int HealthPoint = 1000;
  int damage = 0;
  int min_dmg = 4, max_dmg = 6;  // the strike's draw is in [min_dmg, max_dmg)
  float speed = 3;               // units/s
  float speed_awal = 0;
  int damageOnHead = 5;
  bool moveRight = false;
  float localScaleX = 1;
  Sesion sesion = Sesion::sesion_0;
  Sesion section() const override { return sesion; }
  float follow_range = 0;  // 30 while ready, 0 before
  float range2 = 1;        // length of the floor ray
  engine::Ref<engine::Object> CastPoint2;
  engine::LayerMask ground;
  engine::Vec2 dir{-1, 0};
  bool dead = false;
  const engine::AudioClip* attack_1_sound = nullptr;
  const engine::AudioClip* attack_2_sound = nullptr;
  const engine::AudioClip* kena_pedang = nullptr;
  const engine::AudioClip* kena_kunai = nullptr;
  const engine::AudioClip* dead_sound = nullptr;
  engine::Ref<engine::Object> GoldReward;
  bool GetReward = false;
  engine::Ref<engine::Animator> anim;
  int randomAtk = 0;  // the next strike, 1 or 2 once the fight has started
  double delay = 0;   // no landing hit before this game-clock time
  double delay2 = 0;  // game-clock time of the next strike choice
  // Seconds from a striking frame before the boss may wind up the next strike: after its
  // recovery it stands a moment, open to the hero's blows.
  float restAfterStrike = 1.1f;
  double restUntil = 0;  // game-clock time
  engine::Ref<engine::Object> target;

  static void describe(engine::TypeBuilder<BossBattle>& type);

  void onCreate() override;
  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;
  void onDestroy() override;

  // Health and damage for the difficulty, the boss bar, the item spawner: the fight starts.
  virtual void SetAtrribute();
  void AcakDamage();
  void ChangeFacingIfPlayerAttacking();
  void Melee1();
  void Melee2();
  void PlaydeadSound();
  void Dead();

  void MoveAndFacing();
  // A short red flash: the boss felt the hit.
  void ShowHurt();
  // The strike animations' warning, a moment before the striking frame: the boss glows.
  void WindUp();
  // In a strike or shot from its wind-up to its recovery: the boss neither walks nor turns, so a
  // strike that starts lands where it was aimed.
  bool striking() const;
  // Catching its breath after a strike: it neither walks nor starts another.
  bool resting() const;
  // Keeps what the run report says of this boss up to date.
  void keepRecord();

  bool hitOnLayer(int layer) const override;
  int takeWeaponDamage(Weapon weapon) override;
  bool beatenByHit() override;
  void reactToWeaponHit(engine::Object* damageNumber) override;
  bool takesHits() const override;

  struct Stats {
    int healthPoint, minDamage, maxDamage;
  };
  // The stats of boss 1 or 2 at a difficulty; false outside easy to hard.
  static bool statsFor(int boss, LevelType level, Stats& out);
  // Bonus the boss's removal adds at a difficulty.
  static int bonusFor(LevelType level);

 protected:
  virtual int bossNumber() const = 0;
  // The colliders that stop being solid once the death animation pays out.
  virtual void disableBodyColliders() = 0;
  // What a dead zone removes: the boss, or for boss 2 its parent with it.
  virtual engine::Object& removedByDeadZone() { return object(); }

  void setAnimBool(const char* name, bool v);
  void setAnimInt(const char* name, int v);
  // Every second while ready: the next strike, 1 or 2 with equal chance.
  void drawNextStrike();
  void turnToHero();
  bool heroAlive() const;
  float distanceToHero() const;
  // From its feet to the top of its body, in units.
  float height() const;
  // The floor ray along the facing: false when it finds no floor ahead.
  bool floorAhead() const;

 private:
  engine::Routine strike(const engine::AudioClip* sound);
  engine::Routine hurtFlash();
  engine::Routine windUpGlow();
};

}  // namespace Velbrin
