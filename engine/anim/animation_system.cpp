#include "engine/anim/animation_system.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/live_list.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/simple_animation.hpp"

namespace engine {
AnimationSystem::AnimationSystem(Engine& engine) : Subsystem(FrameSlot::Animation), engine_(engine) {}

template <class T>
void AnimationSystem::stepAll(std::vector<T*>& scratch) {
  // A step may enable or disable others (events, removals): walk a copy, skip the ones gone.
  scratch.assign(LiveList<T>::items().begin(), LiveList<T>::items().end());
  const Time& time = engine_.time();
  for (T* item : scratch) {
    if (!item->isActiveAndEnabled() || &item->engine() != &engine_) continue;
    item->advance(item->updateMode == AnimUpdateMode::Unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
}

void AnimationSystem::afterRoutines() {
  stepAll(animators_);
  stepAll(simpleAnimations_);
  stepAll(particleSystems_);
}

}  // namespace engine
