#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// Moves a background layer by the camera's movement times a factor per axis.
class ParallaxBackground : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ParallaxBackground>& type);
  engine::Vec2 parallaxEffectMultipier;
  engine::Ref<engine::Object> cameraTranasform;
  engine::Vec2 lastCameraPos;

  void onCreate() override;
  void lateUpdate() override;
};

}  // namespace Velbrin
