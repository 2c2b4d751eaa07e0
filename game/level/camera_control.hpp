/*
 * Holds the settings and running state of two independent motions, a move and a shake, which share
 * a single update.
 */
#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// A general camera mover with a shake of its own, for scene controls to drive.
class CameraControl : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<CameraControl>& type);
  float MoveSpeed = 10;
  // Distance per axis, not along the diagonal, at which a move counts as finished.
  float SnapDistance = 0.25f;
  // Carries the move, while ShakeAxis carries the shake in local coordinates; an empty reference
  // leaves its motion out.
  engine::Ref<engine::Object> MainAxis;
  engine::Ref<engine::Object> ShakeAxis;
  bool IsMoving = false;

  void onCreate() override;
  void update() override;
  void Move(float x, float y, float speed);
  void SetPosition(engine::Vec2 position);
  void Shake(float intensity, int shakes, float speed);

 private:
  void nextShakePoint();
  engine::Vec2 _newPosition;
  float _currentMoveSpeed = 0;
  bool _isShaking = false;
  // Points still to be reached, including the final return to the base.
  int _shakeCount = 0;
  float _shakeIntensity = 0;
  float _shakeSpeed = 0;
  float _baseX = 0, _baseY = 0;
  engine::Vec2 _nextShakePosition;
};

}  // namespace Velbrin
