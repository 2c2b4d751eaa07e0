#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/level/gates/sesion.hpp"
#include "game/player/weapon_target.hpp"

namespace engine {
class Animator;
class Slider;
struct AudioClip;
}  // namespace engine

namespace Velbrin {

// What walking monsters (EnemyAI) and flyers (BirdAI) share: their section, the health bar over
// the head, the hurt flash, the hero's weapon hits and the pay-out when they go.
class Monster : public engine::Behaviour, public SectionMember, public WeaponTarget {
 public:
  Sesion sesion = Sesion::sesion_0;
  Sesion section() const override { return sesion; }
  int HealthPoint = 0;
  engine::Ref<engine::Object> Fill;  // the bar's fill image
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Object> darah;  // the bar, shown for a while after each hit
  engine::Ref<engine::Object> DeadEffect;
  bool moveRight = true;
  float localScaleX = 1;
  float darah_localScaleX = 1;
  bool Hurt = false;
  const engine::AudioClip* kena_pedang = nullptr;
  const engine::AudioClip* kena_kunai = nullptr;
  const engine::AudioClip* dead = nullptr;
  engine::Ref<engine::Object> GoldReward;
  bool GetReward = false;  // pays out on removal
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Animator> anim;

  // The bar's fill colour for value v of maximum m; false where the colour is left as it was.
  static bool barColour(const engine::Engine& e, float v, float m, engine::Color& out);

  void PlayHurtAnim();
  void ShowHealthBar(float time);

  int takeWeaponDamage(Weapon weapon) override;
  bool beatenByHit() override;
  void reactToWeaponHit(engine::Object* damageNumber) override;

 protected:
  // The bar full at the current health and hidden; its width kept for flipping.
  void setUpHealthBar();
  // The bar's fill colour for its value.
  void SetWarnaDarah();
  void endHurt();
  void setBool(const char* name, bool v);
  // On removal with GetReward set: `coins` gold pickups, the section's count, `bonus` and a score.
  void payOut(int coins, int bonus);
  // A monster's turn to the hero as a hit lands; flyers always face the hero by themselves.
  virtual void turnOnHit() {}

 private:
  engine::Routine setHurtAnim();
  engine::Routine OnOffHealthBar(float time);
};

}  // namespace Velbrin
