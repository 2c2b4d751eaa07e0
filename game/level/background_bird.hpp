#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteRenderer;
}

namespace Velbrin {

class LevelCamera;

// A bird flying back and forth across the level's background.
class BirdOnBackground : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<BirdOnBackground>& type);
  float moveSpeed = 2;
  bool moveRight = true;
  float batasKanan = 0, batasKiri = 0;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<LevelCamera> levelCamera;
  void onStart() override;
  void update() override;
};

}  // namespace Velbrin
