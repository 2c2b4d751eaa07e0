#pragma once
#include <type_traits>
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

  // The enabled components it steps, in the order they were enabled: each joins in its onEnable
  // and leaves in its onDisable; those enabled before the system was added are taken in at once.
  template <class T> void join(T& item) { live<T>().items.push_back(&item); }
  template <class T> void leave(T& item) { std::erase(live<T>().items, &item); }

 private:
  template <class T>
  struct Live {
    std::vector<T*> items;
    std::vector<T*> scratch;  // the copy a frame walks: a step may enable or disable others
  };
  template <class T>
  Live<T>& live() {
    if constexpr (std::is_same_v<T, Animator>) return animators_;
    else if constexpr (std::is_same_v<T, SimpleAnimation>) return simpleAnimations_;
    else return particleSystems_;
  }
  template <class T>
  void stepAll(Live<T>& live);

  Engine& engine_;
  Live<Animator> animators_;
  Live<SimpleAnimation> simpleAnimations_;
  Live<ParticleSystem> particleSystems_;
};

}  // namespace engine
