#pragma once
#include "game/bosses/boss_battle.hpp"

namespace Velbrin {

// The second boss: strikes a hero within attack_range, and while its shooting area says the hero
// stands in its band (shoot) it stands and fires a two-eyed laser volley.
class BossBattle2 : public BossBattle {
 public:
  static inline engine::Ref<BossBattle2> i;

  engine::Ref<engine::Object> laser_eye, laser_eye2;  // where the volley starts
  engine::Ref<engine::Object> bullet;                 // the laser projectile template
  const engine::AudioClip* laser_sound = nullptr;
  // Units; all 0 before the fight, then 6, 20 and 13.
  float attack_range = 0, shoot_range = 0, cannot_shoot_range = 0;
  bool shoot = false;  // written by the shooting area

  static void describe(engine::TypeBuilder<BossBattle2>& type);

  void onCreate() override;
  void update() override;
  void SetAtrribute() override;

  void Patrol();
  void FollowPlayer();
  void Attacking();
  void HandleAnimasi();
  void ChangeFacing();
  void Shoot_Laser_Event();

 protected:
  int bossNumber() const override { return 2; }
  void disableBodyColliders() override;
  engine::Object& removedByDeadZone() override;
};

}  // namespace Velbrin
