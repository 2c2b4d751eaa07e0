#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/update_mode.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SpriteRenderer;

// Plays a state graph on its object: the current state's clip writes its frame into the object's
// SpriteRenderer, and its events call operations on the object's behaviours. The game steers it
// through named parameters. Stepped by the AnimationSystem after the routines of each frame.
//
// Enabling the animator (again) starts its default state; parameters keep their values. Names
// the controller lacks, or parameters used with the wrong type, are logged once per animator.
class Animator : public Behaviour {
 public:
  static void describe(TypeBuilder<Animator>& type);
  std::shared_ptr<const AnimatorController> controller;  // scene field: the animation file's name
  float speed = 1;  // multiplies every state's speed; below 0 counts as 0
  AnimUpdateMode updateMode = AnimUpdateMode::Normal;

  void setBool(std::string_view name, bool value);
  void setInt(std::string_view name, int value);
  void setFloat(std::string_view name, float value);
  // Stays set until a transition that tests it is taken, or resetTrigger.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool getBool(std::string_view name);  // bools and triggers; false when unknown
  int getInt(std::string_view name);
  float getFloat(std::string_view name);

  // Starts the named state from its beginning, now.
  void play(std::string_view state);
  // Empty without a controller. Queries take up a newly set controller, as the setters do.
  const std::string& stateName();
  bool isInState(std::string_view state) { return stateName() == state; }
  // Clip time of the current state over its clip length: the whole part counts completed loops.
  double normalizedTime();

  // One step of dt seconds: take at most one transition, move the clip on, write the sprite,
  // then call the events passed over, in time order.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  bool bind();
  void enter(int state);
  double clipProgress() const;
  bool holds(const AnimatorTransition& t) const;
  bool takeTransition();
  void writeSprite();
  void dispatchEvents();
  int parameterIndex(std::string_view name, AnimatorParameterType type, bool triggerAsBool = false);
  void reportOnce(const std::string& key, const std::string& text);

  std::shared_ptr<const AnimatorController> bound_;
  std::vector<double> values_;
  int state_ = -1;
  double time_ = 0;
  unsigned generation_ = 0;  // counts state entries, so events stop when a handler changes state
  int writtenClip_ = -1;
  size_t writtenFrame_ = 0;
  Ref<SpriteRenderer> renderer_;
  std::vector<const AnimationEvent*> passed_;
  std::vector<std::string> reported_;
};

}  // namespace engine
