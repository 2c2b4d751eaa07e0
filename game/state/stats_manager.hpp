#pragma once
#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The hero's health, speed and damage ranges from the bought upgrades and the equipped sword and
// shuriken; draws the damage of each hit. Persistent.
class Stats_Manager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<Stats_Manager>& type);
  static inline engine::Ref<Stats_Manager> Instance;
  static Stats_Manager* instance() { return Instance.get(); }

  int Default_health = 100;
  float Default_speed = 7;
  int current_hp = 0;
  float current_speed = 0;
  int min_sword_dmg = 20, max_sword_dmg = 40;
  int current_swordDamage = 0;
  int min_shuriken_dmg = 10, max_shuriken_dmg = 30;
  int current_shurikenDamage = 0;
  int tambahan_health = 0;
  int tambahan_swordDamage = 0;
  int tambahan_ShurikenDamage = 0;
  float tambahan_speed = 0;
  // The damage bonus of swords 1 to 6 and shurikens 1 to 3 ("tambahan_dmg_pedang_1" ..); item 0 has none.
  std::array<int, 6> tambahan_dmg_pedang{10, 15, 20, 30, 40, 50};
  std::array<int, 3> tambahan_dmg_shuriken{10, 20, 30};

  void onCreate() override;
  void onStart() override;
  void update() override;

  void SetDefaultPlayerStats();
  void GetCurrentStat();
  void AcakDamage();
  void SaveStat();
  void UpdateSwordDamage();
  void UpdateKunaiDamage();

 private:
  void readStoredUpgrades();
  int equippedSwordBonus() const;
  int equippedShurikenBonus() const;
};

}  // namespace Velbrin
