#pragma once
#include <vector>

#include "engine/core/current_instance.hpp"
#include "engine/core/engine.hpp"

namespace engine {

class Animator;
class SimpleAnimation;
class ParticleSystem;

// Steps every enabled Animator, SimpleAnimation and ParticleSystem of its engine once a frame,
// after the routines, with the frame's game time (or real time for the Unscaled ones). Joins the
// engine's frame when constructed and leaves it when destroyed, which must come before the
// engine's own end.
class AnimationSystem : public Subsystem, public CurrentInstance<AnimationSystem> {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The system of the current engine's frame; null when there is none.
  static AnimationSystem* current();

  void afterRoutines() override;

 private:
  template <class T>
  void stepAll(std::vector<T*>& scratch);

  Engine& engine_;
  std::vector<Animator*> animators_;
  std::vector<SimpleAnimation*> simpleAnimations_;
  std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace engine
