#pragma once

#include "engine/core/engine.hpp"

namespace engine {
class ParticleSystem;
class RectTransform;
class ScreenFog;
class Text;
}  // namespace engine

namespace Velbrin {

// A spinning loading circle.
class CircleLoading : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<CircleLoading>& type);
  float rotateSpeed = 250;  // degrees per second
  engine::Ref<engine::RectTransform> rectComponent;
  void onCreate() override;
  void update() override;
};

// A frame-rate label; it removes itself (and its label) before its first frame.
class Statistics : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<Statistics>& type);
  bool Show_FPS = false;
  engine::Ref<engine::Text> fpsteks;
  float fps = 0;
  void onStart() override;
  void update() override;
};

// The fog is on exactly while none of the four panels is shown.
class FogController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<FogController>& type);
  engine::Ref<engine::Object> panel_pause, canvasWin, canvasFailed, canvasLoading;
  engine::Ref<engine::ScreenFog> fogsPE;
  void onCreate() override;
  void update() override;
};

class ChangeColorParticle : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ChangeColorParticle>& type);
  engine::Ref<engine::ParticleSystem> particle;
  void onCreate() override;
  void ChangeColor();
};

}  // namespace Velbrin
