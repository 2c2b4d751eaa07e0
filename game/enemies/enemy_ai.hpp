#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/enemies/monster.hpp"
#include "game/progress/level_type.hpp"

namespace engine {
class Collider;
class EdgeCollider2D;
class Rigidbody2D;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

enum class EnemyName : int {
  monster_helmet = 0,
  monster_hairy = 1,
  monster_one_eye = 2,
  monster_spider = 3,
  monster_turtle = 4,
  monster_hedgehog = 5
};
enum class Animasi : int { ada_stun = 0, gada_stun = 1 };
enum class AttackType : int { normal = 0, can_shoot = 1 };

// A walking monster: patrols its platform, turns at walls, ledges and other monsters, strikes a
// hero standing in front of it, turns to a hero close by on its level, reacts to the hero's
// weapons and pays out gold, bonus and score when it is killed or falls into a dead zone.
class EnemyAI : public Monster {
 public:
  static void describe(engine::TypeBuilder<EnemyAI>& type);
  // The sprite variant that draws the kind: its own frames "monster_*@<look>".
  static std::string_view lookOf(EnemyName name);
  EnemyAI() { HealthPoint = 300; }
  EnemyName AIName = EnemyName::monster_helmet;
  Animasi animasiType = Animasi::ada_stun;
  AttackType attackType = AttackType::normal;
  // Ray lengths in units: wall and hero ray, floor ray, crowd ray.
  float range = 1, range2 = 0.2f, range_enemy = 0.5f;
  engine::Ref<engine::Object> CastPoint, CastPoint2, CastPoint3;
  engine::LayerMask ground, player, enemy;
  engine::Vec2 dir{1, 0};                   // facing, (1, 0) or (-1, 0)
  engine::Ref<engine::Object> laser_point;  // origin of the laser sight ray
  engine::Ref<engine::Object> bullet;       // the laser projectile template
  engine::Ref<engine::Object> laser_eye;    // shown while firing; the projectile starts there
  const engine::AudioClip* laser_sound = nullptr;
  float laser_range = 8;   // units
  float attack_range = 2;  // the laser fires only at a hero farther away than this
  // Game-clock stamp before which neither a laser shot nor a landing hit happens.
  double delay = 0;
  float speed = 2;  // units/s; 0 while striking or stunned
  float speed_awal = 0;
  int damage = 0;
  int min_dmg = 3, max_dmg = 5;  // melee draw in [min_dmg, max_dmg)
  int damageOnHead = 5;
  bool Attack = false;
  bool stunned = false;
  engine::Ref<engine::EdgeCollider2D> MeleeCollider;
  engine::Ref<engine::Rigidbody2D> rb;

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
  void onDestroy() override;

  void AcakDamage();
  void PlayStunnedAnim();
  void EnemyKnock();
  void ChangeFacingIfPlayerAttacking();
  bool hitOnLayer(int layer) const override;
  // Every tenth sword hit on a monster that can be stunned and is not stunned stuns it; a combo
  // strike knocks it back, at most once every half second.
  void takeSwordBlow(int& hitsToStun, double& nextKnock, bool combo) override;
  void Melee();

  void MoveAndFacing();
  void Patrol();
  void HandleAnimasi();
  void FollowPlayer();
  void FlipToPlayer();
  void shoot_laser();

  struct Stats {
    int healthPoint, minDamage, maxDamage;
  };
  // The stats row of a kind at a difficulty; false for a difficulty outside easy to hard.
  static bool statsFor(EnemyName name, LevelType level, Stats& out);
  // Bonus a kill adds at a difficulty.
  static int bonusFor(LevelType level);

 protected:
  void turnOnHit() override { ChangeFacingIfPlayerAttacking(); }

 private:
  engine::Routine setStunnedAnim();
  engine::Routine EnemyKnockBack(float duration, float force);
  engine::Routine strike();
  engine::Routine flashEye(float time);
};

}  // namespace Velbrin
