#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  double defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  enum class Test { IsTrue, IsFalse, Greater, Less, Equals, NotEquals, Trigger };
  int parameter = 0;  // index into AnimatorController::parameters
  Test test = Test::IsTrue;
  double threshold = 0;
};

// Taken when all conditions hold and, with an exit time, once the state has played that far.
// Transitions are instant: sprites do not blend.
struct AnimatorTransition {
  int target = 0;  // index into AnimatorController::states
  std::vector<AnimatorCondition> conditions;
  // Normalized time of the source state (1 = one pass of its clip). In a looping state an exit
  // time below 1 is reached again on every loop.
  std::optional<double> exitTime;
  bool toSelf = false;  // any-state transitions only: may restart the state that is playing
};

struct AnimatorState {
  std::string name;
  int clip = 0;     // index into AnimatorController::clips
  float speed = 1;  // clip seconds per second, >= 0
  bool loop = true;
  std::vector<AnimatorTransition> transitions;  // tried in order
};

// A state graph with its clips and parameters, loaded from one animation file and shared by every
// animator that names it.
struct AnimatorController {
  std::string name;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;  // tried before the current state's own
  int defaultState = 0;

  int findParameter(std::string_view n) const;  // -1 when absent
  int findState(std::string_view n) const;      // -1 when absent
  int findClip(std::string_view n) const;       // -1 when absent
};

}  // namespace engine
