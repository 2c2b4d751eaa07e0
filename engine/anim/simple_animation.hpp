#pragma once
#include <memory>

#include "engine/anim/motion.hpp"
#include "engine/anim/update_mode.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Plays one Motion on its object: menu bounces, pulses and fades. The pose when play() first
// starts is the rest pose the keys are relative to; stop() (or disabling) puts it back, so
// replaying a motion that ended away from rest does not drift.
class SimpleAnimation : public Behaviour {
 public:
  static void describe(TypeBuilder<SimpleAnimation>& type);
  std::shared_ptr<const Motion> motion;  // scene field: the animation file's name
  bool playOnAwake = true;               // play whenever the component becomes enabled
  AnimUpdateMode updateMode = AnimUpdateMode::Normal;

  // From the start. While playing it restarts and keeps the rest pose it took first.
  void play();
  void stop();
  // False again once a motion that does not loop has reached its end (it holds its last pose).
  bool isPlaying() const { return playing_; }

  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  void apply();

  bool playing_ = false;
  bool posed_ = false;  // the object is away from its rest pose
  float time_ = 0;
  Vec2 restPosition_;
  Vec2 restScale_{1, 1};
  float restAlpha_ = 1;
};

}  // namespace engine
