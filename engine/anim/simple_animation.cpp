/*
 * Poses an object from a Motion's keys and can put it back. play() records the rest pose,
 * advance() moves the time, and apply() writes the sampled pose relative to that rest. posed_
 * outlives playing_, so a finished motion still holds its last pose until stop() restores it.
 */
#include "engine/anim/simple_animation.hpp"

#include <cmath>

#include "engine/anim/anim_field_codecs.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/anim/sprite_renderer.hpp"

namespace engine {

void SimpleAnimation::onEnable() {
  if (auto* system = engine().get<AnimationSystem>()) system->join(*this);
  if (playOnAwake) play();
}

void SimpleAnimation::onDisable() {
  stop();
  if (auto* system = engine().get<AnimationSystem>()) system->leave(*this);
}

void SimpleAnimation::play() {
  if (!posed_) {
    restPosition_ = object().localPosition();
    restScale_ = object().localScale();
    if (auto* sprite = getComponent<SpriteRenderer>()) restAlpha_ = sprite->color.a;
  }
  posed_ = true;
  playing_ = true;
  time_ = 0;
  // Shows the first pose now rather than at the next advance().
  if (motion) apply();
}

void SimpleAnimation::stop() {
  playing_ = false;
  if (!posed_) return;
  posed_ = false;
  if (!motion) return;
  // Just the channels the motion drives are restored, so changes made elsewhere to the others
  // survive.
  if (!motion->position.empty()) object().setLocalPosition(restPosition_);
  if (!motion->scale.empty()) object().setLocalScale(restScale_);
  if (auto* sprite = getComponent<SpriteRenderer>(); sprite && !motion->alpha.empty()) sprite->color.a = restAlpha_;
}

void SimpleAnimation::advance(float dt) {
  if (!playing_ || !motion || !(dt > 0)) return;
  time_ += dt;
  if (time_ >= motion->duration) {
    if (motion->loop) {
      // Keeps the overshoot: with duration 1, a time of 1.2 continues at 0.2.
      time_ = std::fmod(time_, motion->duration);
    } else {
      // Pinned to the end so that apply() below shows the exact final pose.
      time_ = motion->duration;
      playing_ = false;
    }
  }
  apply();
}

// Position keys add to the rest pose and scale keys multiply it (rest 2, key 1.5 gives 3), while
// alpha keys replace the sprite's alpha outright.
void SimpleAnimation::apply() {
  const Motion& m = *motion;
  if (!m.position.empty()) object().setLocalPosition(restPosition_ + Motion::sample(m.position, time_));
  if (!m.scale.empty()) {
    Vec2 s = Motion::sample(m.scale, time_);
    object().setLocalScale({restScale_.x * s.x, restScale_.y * s.y});
  }
  if (!m.alpha.empty())
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->color.a = Motion::sample(m.alpha, time_);
}

void SimpleAnimation::describe(TypeBuilder<SimpleAnimation>& type) {
  ENGINE_FIELDS(type, motion, playOnAwake, updateMode);
  type.op("Play", &SimpleAnimation::play);
  type.op("Stop", &SimpleAnimation::stop);
}

}  // namespace engine
