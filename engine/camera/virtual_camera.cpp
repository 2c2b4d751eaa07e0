/*
 * Holds the enabled virtual cameras in the order they were enabled, which settles ties for the
 * live one, and moves a camera towards its target. step() advances the state and noiseOffset()
 * only reads it, so asking twice in a frame gives the same shake.
 */
#include "engine/camera/virtual_camera.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
namespace {
std::vector<VirtualCamera*>& enabledCameras() {
  static std::vector<VirtualCamera*> all;
  return all;
}

// Two sines at unrelated rates with drawn phases: smooth, never repeating soon, within -1..1.
float wave(double cycles, float ratio, float phaseA, float phaseB) {
  constexpr double kTurn = 2.0 * kPi;
  return float((std::sin(kTurn * cycles + phaseA) + 0.5 * std::sin(kTurn * cycles * ratio + phaseB)) / 1.5);
}
}  // namespace

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : enabledCameras())
    if (!best || v->priority >= best->priority) best = v;
  return best;
}

void VirtualCamera::onCreate() {
  for (float& p : phases_) p = Random::range(0.0f, 2 * kPi);
}

void VirtualCamera::onEnable() {
  enabledCameras().push_back(this);
  snap_ = true;
}

void VirtualCamera::onDisable() { std::erase(enabledCameras(), this); }

void VirtualCamera::step(float dt) {
  dt = std::max(dt, 0.0f);
  // Cycles are summed up step by step, so a change of frequency bends the shake without a jump.
  noiseTime_ += double(dt) * noiseFrequency * frequencyGain;
  Object* target = follow.get();
  if (!target) return;
  Vec2 to = target->position();
  // With damping 0.5 and dt 0.1 the factor is 1 - exp(-0.2), about 0.18; for a target at rest, two
  // half steps close the same gap as one whole step.
  if (!snap_ && damping > 0) to = lerp(object().position(), to, 1 - std::exp(-dt / damping));
  // Cleared only once there is a target, so a camera enabled without one still jumps to the first
  // it gets.
  snap_ = false;
  object().setPosition(to);
}

Vec2 VirtualCamera::noiseOffset() const {
  float a = noiseAmplitude * amplitudeGain;
  if (a == 0) return {};
  return {a * wave(noiseTime_, 2.37f, phases_[0], phases_[1]),
          a * wave(noiseTime_ * 1.13, 2.71f, phases_[2], phases_[3])};
}

void VirtualCamera::describe(TypeBuilder<VirtualCamera>& type) {
  ENGINE_FIELDS(type, follow, orthographicSize, damping, priority, amplitudeGain, frequencyGain,
                noiseAmplitude, noiseFrequency);
}

}  // namespace engine
