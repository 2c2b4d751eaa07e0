#pragma once
#include "game/bosses/boss_battle.hpp"

namespace Velbrin {

// The first boss, a melee fighter: it stops and strikes when its hero ray, cast ahead from
// CastPoint, meets the hero.
class BossBattle1 : public BossBattle {
 public:
  static inline engine::Ref<BossBattle1> i;

  float range = 1.5f;  // length of the hero ray
  engine::Ref<engine::Object> CastPoint;
  engine::LayerMask player;

  static void describe(engine::TypeBuilder<BossBattle1>& type);

  void onCreate() override;
  void update() override;

  void Patrol();
  void FollowPlayer();
  void HandleAnimasi();

 protected:
  int bossNumber() const override { return 1; }
  void disableBodyColliders() override;
};

}  // namespace Velbrin
