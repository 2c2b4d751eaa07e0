#pragma once
#include <array>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteRenderer;
}

namespace Velbrin {

// The hero's sword: shows the equipped sword and its glow. The hero is drawn frame by frame with
// the sword in hand, so a sword's picture is a look of those frames (the renderer's variant):
// Sword_3 = "sword_3" draws "hero_idle_0@sword_3" where the hero's frame is "hero_idle_0".
class SwordChange : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<SwordChange>& type);
  std::array<std::string, 7> Sword;  // scene keys Sword_0 .. Sword_6
  engine::Ref<engine::SpriteRenderer> SwordPick;
  engine::Ref<engine::Object> particleSword_012, particleSword_3, particleSword_4, particleSword_5,
      particleSword_6;

  void onCreate() override;
  // The shop and home screens follow the equipped sword as it changes.
  void fixedUpdate() override;

  void showEquipped();
  // Sword 0 to 6 (others: sword 0) with its glow.
  void show(int sword);
};

}  // namespace Velbrin
