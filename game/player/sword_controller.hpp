#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace Velbrin {

// The hero's sword hit area: damages the monsters, flyers and bosses it touches, stuns monsters
// on every tenth hit, knocks them back during a combo, and shows damage numbers with a critical every fifth
// hit. The counters are shared by all monsters and reset by a kill.
class swordController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<swordController>& type);
  engine::Ref<engine::Object> textDamage;
  bool Critical = false;
  int Crit_count = 0;  // hits since the last critical, 0 to 4
  int KnockCount = 0;  // hits towards a stun
  double delay = 0;    // game-clock stamp before which no knock-back is given

  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool nextIsCritical();
};

}  // namespace Velbrin
