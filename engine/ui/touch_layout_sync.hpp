#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ui_draw_list.hpp"

namespace engine {

class Input;
struct UiNode;

// Hands the input's touch controls the rects of the on-screen control images found in
// a layout, and takes away the controls whose images are no longer shown.
class TouchLayoutSync {
 public:
  void apply(const std::vector<UiNode>& nodes, Input* input);

 private:
  std::set<std::string> buttons_;
  std::optional<UiRect> stick_;
};

}  // namespace engine
