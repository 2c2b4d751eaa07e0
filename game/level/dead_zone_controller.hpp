#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace Velbrin {

// A trigger strip below the playable area that travels with the camera; the hero dies in it.
class DeadZoneController : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<DeadZoneController>& type);
  engine::Ref<engine::Object> target;
  engine::Vec2 offset;
  bool followX = true;
  bool followY = true;
  float pos_y = -10;

  void onCreate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine failAfterFall();
};

}  // namespace Velbrin
