#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class ParticleSystem;
}

namespace Velbrin {

// The hero's skin effect: tints its particle systems in the equipped skin's colour (kept up to
// date on the home and shop screens' preview) and removes the effect 2.5 s after the finish.
class SkinColorPlayer : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SkinColorPlayer>& type);
  std::vector<engine::Ref<engine::ParticleSystem>> skins;

  static constexpr float kRemoveDelay = 2.5f;

  void onStart() override;
  void update() override;
  void tint(const engine::Color& colour);

 private:
  void tintEquipped();
  engine::Routine removeAfterFinish();
  bool removing_ = false;
};

}  // namespace Velbrin
