#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {

class Animator;
class SimpleAnimation;
class ParticleSystem;

// Steps every enabled Animator, SimpleAnimation and ParticleSystem of its engine once a frame,
// after the routines, with the frame's game time (or real time for the Unscaled ones): a part of
// the engine that takes its turn in the frame.
class AnimationSystem : public Subsystem {
 public:
  explicit AnimationSystem(Engine& engine);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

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
