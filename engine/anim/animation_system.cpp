/*
 * Steps the animation components once a frame: animators first, then simple animations, then
 * particle systems. The constructor takes in components that were enabled before the system
 * existed; later ones join and leave by themselves.
 */
#include "engine/anim/animation_system.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_system.hpp"
#include "engine/anim/simple_animation.hpp"

namespace engine {
AnimationSystem::AnimationSystem(Engine& engine) : Subsystem(FrameSlot::Animation), engine_(engine) {
  for (Animator* a : engine_.findObjectsOfType<Animator>())
    if (a->isActiveAndEnabled()) join(*a);
  for (SimpleAnimation* s : engine_.findObjectsOfType<SimpleAnimation>())
    if (s->isActiveAndEnabled()) join(*s);
  for (ParticleSystem* p : engine_.findObjectsOfType<ParticleSystem>())
    if (p->isActiveAndEnabled()) join(*p);
}

template <class T>
void AnimationSystem::stepAll(Live<T>& live) {
  live.scratch.assign(live.items.begin(), live.items.end());
  const Time& time = engine_.time();
  for (T* item : live.scratch) {
    // The copy may still hold an item that an earlier step of this pass disabled.
    if (!item->isActiveAndEnabled()) continue;
    item->advance(item->updateMode == AnimUpdateMode::Unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
}

void AnimationSystem::afterRoutines() {
  stepAll(animators_);
  stepAll(simpleAnimations_);
  stepAll(particleSystems_);
}

}  // namespace engine
