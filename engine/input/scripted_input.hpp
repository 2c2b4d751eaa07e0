#pragma once
#include <string>
#include <string_view>

#include "engine/input/input_source.hpp"

namespace engine {

// Input set by code: tests, the built-in bot. Values hold until changed; a tap holds a button for
// the next sampled frame only.
class ScriptedInput : public InputSource {
 public:
  void setAxis(std::string_view axis, float value);
  void hold(std::string_view button) { state_.hold(button); }
  void release(std::string_view button);
  void tap(std::string_view button) { taps_.emplace(button); }
  void clear();

  void contribute(InputState& frame) override;

 private:
  InputState state_;
  std::set<std::string, std::less<>> taps_;
};

}  // namespace engine
