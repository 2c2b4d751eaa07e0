#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The named controls of one frame: axis values in -1..1 (an absent axis reads 0) and the buttons
// held. Only non-zero axes are kept, so two equal frames compare equal.
struct InputState {
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> held;

  float axis(std::string_view name) const;
  bool isHeld(std::string_view name) const { return held.find(name) != held.end(); }

  // Sources combine into one frame: an axis keeps the value of largest magnitude, a button is
  // held when any source holds it.
  void combineAxis(std::string_view name, float value);
  void hold(std::string_view name) { held.emplace(name); }
  void clear() {
    axes.clear();
    held.clear();
  }
  bool operator==(const InputState&) const = default;
};

}  // namespace engine
