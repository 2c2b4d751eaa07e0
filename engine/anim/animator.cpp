/*
 * Plays a controller's state graph. Setters, queries, play() and advance() go through bind()
 * first, which takes up a changed controller, resets the parameter values and enters the default
 * state. advance() then tests the transitions against those values, moves the clip time, shows the
 * frame through writeSprite() and calls the event handlers. Handlers come last because they may
 * call back in, through play() for example, and change the state.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_field_codecs.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/anim/passed_times.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/anim/sprite_renderer.hpp"

namespace engine {
namespace {
const char* typeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Trigger: return "a trigger";
  }
  return "";
}
}  // namespace

void Animator::onEnable() {
  if (auto* system = engine().get<AnimationSystem>()) system->join(*this);
  // With an unchanged controller bind() would return early and leave the old state playing, so the
  // default state is entered directly and the values are kept.
  if (bound_ && bound_ == controller) enter(bound_->defaultState);
  else bind();
}

void Animator::onDisable() { if (auto* system = engine().get<AnimationSystem>()) system->leave(*this); }

bool Animator::bind() {
  if (bound_ == controller) return bound_ != nullptr;
  bound_ = controller;
  values_.clear();
  state_ = -1;
  if (!bound_) return false;
  for (const auto& p : bound_->parameters) values_.push_back(p.defaultValue);
  enter(bound_->defaultState);
  return true;
}

void Animator::enter(int state) {
  state_ = state;
  time_ = 0;
  // Counts even when the same state is entered again, so dispatchEvents() notices a restart that
  // state_ alone would not show.
  ++generation_;
  writtenClip_ = -1;
  writeSprite();
}

// Keys are kept across a change of controller, so a repeat under the same key stays silent there
// too.
void Animator::reportOnce(const std::string& key, const std::string& text) {
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
  reported_.push_back(key);
  logWarning("Animator on '" + object().path() + "': " + text);
}

// Binds first, so the index fits the current controller's values_. On -1 the setters drop the
// write and the getters give false or 0.
int Animator::parameterIndex(std::string_view name, AnimatorParameterType type, bool triggerAsBool) {
  if (!bind()) {
    reportOnce("", "no controller");
    return -1;
  }
  const int i = bound_->findParameter(name);
  if (i < 0) {
    reportOnce(std::string(name), "no parameter '" + std::string(name) + "'");
    return -1;
  }
  const AnimatorParameterType actual = bound_->parameters[i].type;
  if (actual != type && !(triggerAsBool && actual == AnimatorParameterType::Trigger)) {
    reportOnce(std::string(name),
               "parameter '" + std::string(name) + "' is " + typeName(actual) + ", not " + typeName(type));
    return -1;
  }
  return i;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = parameterIndex(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}
void Animator::setInt(std::string_view name, int value) {
  if (int i = parameterIndex(name, AnimatorParameterType::Int); i >= 0) values_[i] = value;
}
void Animator::setFloat(std::string_view name, float value) {
  if (int i = parameterIndex(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}
void Animator::setTrigger(std::string_view name) {
  if (int i = parameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::resetTrigger(std::string_view name) {
  if (int i = parameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}
bool Animator::getBool(std::string_view name) {
  int i = parameterIndex(name, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[i] != 0;
}
int Animator::getInt(std::string_view name) {
  int i = parameterIndex(name, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
float Animator::getFloat(std::string_view name) {
  int i = parameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? static_cast<float>(values_[i]) : 0.0f;
}

void Animator::play(std::string_view state) {
  if (!bind()) {
    reportOnce("", "no controller");
    return;
  }
  const int s = bound_->findState(state);
  if (s < 0) reportOnce("state " + std::string(state), "no state '" + std::string(state) + "'");
  else enter(s);
}

const std::string& Animator::stateName() {
  static const std::string none;
  return bind() ? bound_->states[state_].name : none;
}

double Animator::normalizedTime() { return bind() ? clipProgress() : 0; }

double Animator::clipProgress() const { return time_ / bound_->clips[bound_->states[state_].clip].length(); }

bool Animator::holds(const AnimatorTransition& t) const {
  if (t.exitTime) {
    const double n = clipProgress(), e = *t.exitTime;
    // A looping state with an exit time below 1 compares only the fraction of the current loop: at
    // n = 2.3 an exit time of 0.25 passes (0.3) and 0.9 does not. Otherwise the whole n counts, so
    // 1.5 waits for the middle of the second pass.
    const bool eachLoop = bound_->states[state_].loop && e < 1;
    if ((eachLoop ? n - std::floor(n) : n) < e) return false;
  }
  using Test = AnimatorCondition::Test;
  for (const auto& c : t.conditions) {
    const double v = values_[c.parameter];
    bool ok = false;
    switch (c.test) {
      case Test::IsTrue:
      case Test::Trigger: ok = v != 0; break;
      case Test::IsFalse: ok = v == 0; break;
      case Test::Greater: ok = v > c.threshold; break;
      case Test::Less: ok = v < c.threshold; break;
      case Test::Equals: ok = v == c.threshold; break;
      case Test::NotEquals: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::takeTransition() {
  const AnimatorTransition* taken = nullptr;
  // Without toSelf a transition into the playing state is skipped; a condition that stays true
  // would otherwise restart it on each step.
  for (const auto& t : bound_->anyState)
    if ((t.toSelf || t.target != state_) && holds(t)) {
      taken = &t;
      break;
    }
  if (!taken)
    for (const auto& t : bound_->states[state_].transitions)
      if (holds(t)) {
        taken = &t;
        break;
      }
  if (!taken) return false;
  // Only triggers tested by the taken transition are used up; others stay set for later steps.
  for (const auto& c : taken->conditions)
    if (c.test == AnimatorCondition::Test::Trigger) values_[c.parameter] = 0;
  enter(taken->target);
  return true;
}

void Animator::advance(float dt) {
  // Written as !(dt > 0) so that NaN is turned away as well as 0.
  if (!bind() || !(dt > 0)) return;
  // Judged on the time before this step; a state entered here starts at 0 and still gets the whole
  // dt.
  takeTransition();
  const AnimatorState& st = bound_->states[state_];
  const AnimationClip& clip = bound_->clips[st.clip];
  const double from = time_;
  // With dt 0.1, speed 2 and a state speed of 0.5 the clip moves on 0.1 s.
  time_ += static_cast<double>(dt) * std::max(0.0f, speed) * st.speed;
  passed_.clear();
  forEachPassed(
      clip.events, [](const AnimationEvent& e) { return static_cast<double>(e.time); }, from, time_,
      clip.length(), st.loop, [this](const AnimationEvent& e, double) { passed_.push_back(&e); });
  writeSprite();
  if (!passed_.empty()) dispatchEvents();
}

void Animator::writeSprite() {
  const AnimatorState& st = bound_->states[state_];
  const AnimationClip& clip = bound_->clips[st.clip];
  const size_t frame = clip.frameAt(time_, st.loop);
  // An unchanged frame is not written again, so a sprite set from elsewhere stays until the frame
  // changes or a state is entered.
  if (st.clip == writtenClip_ && frame == writtenFrame_ && renderer_) return;
  SpriteRenderer* r = renderer_ ? renderer_.get() : getComponent<SpriteRenderer>();
  renderer_ = r;
  writtenClip_ = st.clip;
  writtenFrame_ = frame;
  if (r) r->sprite = clip.frames[frame];
}

void Animator::dispatchEvents() {
  auto keep = bound_;  // a handler may replace the controller that owns these events
  // A handler may destroy this animator, so the loop tests self before it reads any member.
  Ref<Animator> self(this);
  const unsigned generation = generation_;
  for (const AnimationEvent* e : passed_) {
    if (!object().sendMessage(e->operation, e->argument))
      reportOnce("operation " + e->operation, "no behaviour has the operation '" + e->operation + "'");
    // The rest of the pass belongs to a state that is no longer playing.
    if (!self || !isActiveAndEnabled() || generation_ != generation) break;
  }
}

void Animator::describe(TypeBuilder<Animator>& type) {
  ENGINE_FIELDS(type, controller, speed, updateMode);
}

}  // namespace engine
