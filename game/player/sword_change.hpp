#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteRenderer;
}

namespace Velbrin {

// The hero's sword sprite: shows the equipped sword's picture and its glow.
class SwordChange : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SwordChange>& type);
  std::string Sword_0, Sword_1, Sword_2, Sword_3, Sword_4, Sword_5, Sword_6;  // sprite frames
  engine::Ref<engine::SpriteRenderer> SwordPick;
  engine::Ref<engine::Object> particleSword_012, particleSword_3, particleSword_4, particleSword_5,
      particleSword_6;

  void onCreate() override;
  // The shop and home screens follow the equipped sword as it changes.
  void fixedUpdate() override;

  void showEquipped();
};

}  // namespace Velbrin
