/*
 * Moves one object toward a requested point and jitters a second one through random local points
 * before bringing it back to its starting place. Move and Shake only store the request and enable
 * the component; update then advances both motions by frame time and disables the component when
 * one ends and the other is not running.
 */
#include "game/level/camera_control.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"

namespace Velbrin {
using namespace engine;

namespace {
// Compares each axis on its own, so the accepted area is a square: with d = 1 an offset of (0.9,
// 0.9) passes although it is about 1.27 away.
bool within(Vec2 a, Vec2 b, float d) { return std::fabs(a.x - b.x) < d && std::fabs(a.y - b.y) < d; }
}  // namespace

void CameraControl::onCreate() {
  setEnabled(false);
  _isShaking = true;
  if (ShakeAxis) {
    _baseX = ShakeAxis->localPosition().x;
    _baseY = ShakeAxis->localPosition().y;
  }
}

void CameraControl::Move(float x, float y, float speed) {
  _currentMoveSpeed = speed > 0 ? speed : MoveSpeed;
  // x and y are an offset from this object's position at the time of the call, not a world point.
  _newPosition = object().position() + Vec2{x, y};
  IsMoving = true;
  setEnabled(true);
}

void CameraControl::SetPosition(Vec2 position) {
  if (MainAxis) MainAxis->setPosition(position);
}

void CameraControl::Shake(float intensity, int shakes, float speed) {
  setEnabled(true);
  _isShaking = true;
  _shakeCount = shakes;
  _shakeIntensity = intensity;
  _shakeSpeed = speed;
  nextShakePoint();
}

void CameraControl::nextShakePoint() {
  _nextShakePosition = {Random::range(-_shakeIntensity, _shakeIntensity),
                        Random::range(-_shakeIntensity, _shakeIntensity)};
}

void CameraControl::update() {
  const float dt = gameTime().deltaTime;
  if (IsMoving && MainAxis) {
    MainAxis->setPosition(moveTowards(MainAxis->position(), _newPosition, dt * _currentMoveSpeed));
    if (within(MainAxis->position(), _newPosition, SnapDistance)) {
      MainAxis->setPosition(_newPosition);
      IsMoving = false;
      if (!_isShaking) setEnabled(false);
    }
  }
  if (_isShaking && ShakeAxis) {
    ShakeAxis->setLocalPosition(
        moveTowards(ShakeAxis->localPosition(), _nextShakePosition, dt * _shakeSpeed));
    if (within(ShakeAxis->localPosition(), _nextShakePosition, _shakeIntensity / 5)) {
      --_shakeCount;
      if (_shakeCount <= 0) {
        _isShaking = false;
        ShakeAxis->setLocalPosition({_baseX, _baseY});
        if (!IsMoving) setEnabled(false);
      } else if (_shakeCount == 1) {
        // The last leg leads home: a count of 3 visits two random points, then the base.
        _nextShakePosition = {_baseX, _baseY};
      } else {
        nextShakePoint();
      }
    }
  }
}

void CameraControl::describe(engine::TypeBuilder<CameraControl>& type) {
  ENGINE_FIELDS(type, MoveSpeed, SnapDistance, MainAxis, ShakeAxis);
}

}  // namespace Velbrin
