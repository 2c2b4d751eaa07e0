#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine {
class Dropdown;
}

namespace Velbrin {

// The difficulty drop-down: the three names in the current language, the current difficulty
// selected, a new choice stored and applied at once.
class DropDownLevelType : public engine::Behaviour {
 public:
  engine::Ref<engine::Dropdown> dropdown_change_diff;
  std::vector<std::string> list{"EASY", "NORMAL", "HARD"};
  std::vector<std::string> list_indo{"MUDAH", "NORMAL", "SULIT"};

  void onCreate() override;
  void onStart() override;
  void ChanngeTextOption();
  void ChangeDifficulty(engine::Dropdown& dropdown);
};

}  // namespace Velbrin
