/*
 * Simulates particles in a pool whose first count_ entries are the live ones. advance() does the
 * work of a step: it ages, moves and retires live particles, emits those due in the cycle time
 * just passed, then settles the phase once nothing is left alive. play() and stop() just set state
 * that the next advance() acts on. Positions are kept in the simulation space, so emission and
 * particleToWorld() must agree on which of them applies the object's transform.
 */
#include "engine/anim/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_field_codecs.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/anim/passed_times.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

Color lerpColor(const Color& a, const Color& b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
}  // namespace

// lo must not exceed hi, as the standard distribution requires.
float ParticleSystem::draw(float lo, float hi) {
  if (!scenery) return Random::range(lo, hi);
  return std::uniform_real_distribution<float>(lo, hi)(sceneryRandom_);
}

void ParticleSystem::onEnable() {
  if (auto* system = engine().get<AnimationSystem>()) system->join(*this);
  if (playOnAwake) play();
}

// Unlike stop(), this drops the live particles at once.
void ParticleSystem::onDisable() {
  if (auto* system = engine().get<AnimationSystem>()) system->leave(*this);
  phase_ = Phase::Stopped;
  count_ = 0;
}

void ParticleSystem::play() {
  // From any other phase the cycle restarts, and particles still alive from an earlier one stay in
  // the pool.
  if (phase_ == Phase::Emitting) return;
  phase_ = Phase::Emitting;
  cycleTime_ = 0;
  nextEmit_ = 0;
  played_ = true;
}

// Skips Draining, so isPlaying() turns false at once even while particles live on.
void ParticleSystem::stop() { phase_ = Phase::Stopped; }

void ParticleSystem::clear() { count_ = 0; }

Affine2 ParticleSystem::particleToWorld() const {
  return simulationSpace == SimulationSpace::World ? Affine2{} : object().localToWorld();
}

// Follows changes to maxParticles. Shrinking cuts off the live particles past the new end, and a
// negative maximum counts as 0.
void ParticleSystem::ensurePool() {
  const size_t want = static_cast<size_t>(std::max(0, maxParticles));
  if (pool_.size() == want) return;
  pool_.resize(want);
  count_ = std::min(count_, want);
}

// Velocity changes before position, so the new velocity moves the particle: from rest with
// gravityModifier 1 and dt 0.1, velocity.y becomes -0.981 and y falls by 0.0981. Colour and size
// are worked out from the start values, so nothing accumulates.
void ParticleSystem::step(Particle& p, float dt) const {
  p.age += dt;
  p.velocity.y -= kGravity * gravityModifier * dt;
  p.position += p.velocity * dt;
  const float t = clamp01(p.age / p.lifetime);
  const Color tint = lerpColor(colorOverLifeStart, colorOverLifeEnd, t);
  p.color = {p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b, p.startColor.a * tint.a};
  p.size = p.startSize * lerp(sizeOverLifeStart, sizeOverLifeEnd, t);
}

void ParticleSystem::emit(float ageAlready, const Affine2& toSpace) {
  // A full pool drops the new particle rather than replacing an old one.
  if (count_ >= pool_.size()) return;
  Vec2 dir, pos;
  if (shape == ParticleShape::Cone) {
    const float axisAngle = shapeDirection * kDegToRad;
    const float a = (shapeDirection + draw(-shapeAngle, shapeAngle)) * kDegToRad;
    dir = {std::cos(a), std::sin(a)};
    // Offsets along the line at right angles to the unspread axis: direction 90 gives a horizontal
    // line.
    if (shapeRadius > 0) pos = Vec2{-std::sin(axisAngle), std::cos(axisAngle)} * draw(-shapeRadius, shapeRadius);
  } else {
    const float a = draw(0.0f, 360.0f) * kDegToRad;
    dir = {std::cos(a), std::sin(a)};
    // The square root spreads points evenly over the area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the circle.
    if (shapeRadius > 0) pos = dir * (shapeRadius * std::sqrt(draw(0.0f, 1.0f)));
  }
  Particle& p = pool_[count_++];
  p.position = toSpace.apply(pos);
  // Normalizing after the transform keeps the object's scale out of the speed.
  p.velocity = toSpace.applyVector(dir).normalized() * draw(startSpeed);
  p.age = 0;
  // Kept above zero because step() divides by it.
  p.lifetime = std::max(draw(startLifetime), 1e-4f);
  p.startSize = draw(startSize);
  p.startColor = startColor;
  // Emitted partway through this step: it has already lived the rest of it.
  if (ageAlready >= p.lifetime) {
    --count_;
    return;
  }
  // Needed even at age 0, since it sets color and size, which the reused slot still holds from
  // before.
  step(p, ageAlready);
}

void ParticleSystem::advance(float dt) {
  if (!(dt > 0)) return;
  for (size_t i = 0; i < count_;) {
    Particle& p = pool_[i];
    if (p.age + dt >= p.lifetime) {
      // The last live particle fills the gap, and i stays put so that one is checked too. Order in
      // the pool is not kept.
      p = pool_[--count_];
      continue;
    }
    step(p, dt);
    ++i;
  }

  if (phase_ == Phase::Emitting) {
    ensurePool();
    const double from = cycleTime_, to = from + dt;
    const double end = looping ? to : std::min(to, static_cast<double>(duration));
    const Affine2 toSpace = simulationSpace == SimulationSpace::World ? object().localToWorld() : Affine2{};
    // With duration 1 and looping, a step from 0.9 to 1.1 passes a burst at time 0 at 1.0, so its
    // particles start 0.1 s old.
    forEachPassed(
        bursts, [](const ParticleBurst& b) { return static_cast<double>(b.time); }, from, to, duration, looping,
        [&](const ParticleBurst& b, double at) {
          for (int k = 0; k < b.count; ++k) emit(static_cast<float>(to - at), toSpace);
        });
    if (rateOverTime > 0) {
      const double interval = 1.0 / rateOverTime;
      // After a spell at rate 0 this skips the missed time instead of emitting it all at once.
      nextEmit_ = std::max(nextEmit_, from);
      // At rate 10, a step from 0 to 0.25 emits at 0, 0.1 and 0.2 with ages 0.25, 0.15 and 0.05,
      // and leaves nextEmit_ at 0.3.
      for (; nextEmit_ < end; nextEmit_ += interval) emit(static_cast<float>(to - nextEmit_), toSpace);
    }
    cycleTime_ = to;
    if (!looping && to >= duration) phase_ = Phase::Draining;
  }

  if (phase_ != Phase::Emitting && count_ == 0) {
    if (phase_ == Phase::Draining) phase_ = Phase::Stopped;
    // played_ keeps a system that never played from removing its object.
    if (played_ && destroyWhenDone) engine().destroy(&object());
    played_ = false;
  }
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& type) {
  ENGINE_FIELDS(type,
      duration, looping, playOnAwake, startLifetime, startSpeed, startSize, startColor, gravityModifier,
      rateOverTime, bursts, shape, shapeDirection, shapeAngle, shapeRadius, colorOverLifeStart,
      colorOverLifeEnd, sizeOverLifeStart, sizeOverLifeEnd, simulationSpace, maxParticles, updateMode,
      destroyWhenDone, scenery, sprite, sortingLayer, sortingOrder);
  type.op("Play", &ParticleSystem::play);
  type.op("Stop", &ParticleSystem::stop);
  type.op("Clear", &ParticleSystem::clear);
}

}  // namespace engine
