#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteRenderer;
}

namespace Velbrin {

// Scrolls the textures of up to three background layers by the followed object's horizontal
// travel.
class BackGroundController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<BackGroundController>& type);
  int BG_order = 0, MG_order = 1, FG_order = 2;
  engine::Ref<engine::SpriteRenderer> Background, Midground, Foreground;
  float speedBG = 0, speedMG = 0, speedFG = 0;
  engine::Ref<engine::Object> target;
  float startPosX = 0;
  // How wide the layers' art is, in world units: a view wider than that (a window stretched wide,
  // a long phone) has the backdrop scaled up to cover it. 0: never scaled.
  float artWidth = 0;

  void onCreate() override;
  void update() override;
};

// Scrolls a water texture with the game clock.
class WaterScrollingEffect : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<WaterScrollingEffect>& type);
  float speed = 0;
  int sortingOrder = 0;
  engine::Ref<engine::SpriteRenderer> water;

  void onCreate() override;
  void update() override;
};

}  // namespace Velbrin
