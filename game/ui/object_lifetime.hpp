#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace Velbrin {

// Shows and hides groups of objects from buttons.
class HideOrUnhideUI : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<HideOrUnhideUI>& type);
  std::vector<engine::Ref<engine::Object>> go_toHidden, go_toShow;
  void HideUI();
  void ShowUI();
  void HideAndShowUI();
};

// Removes its own object `time` seconds after creation.
class DestroyObject : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<DestroyObject>& type);
  float time = 1;
  void onCreate() override;
};

// Removes the parent of its object (an animation's last frame calls it).
class AutoDestroy : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AutoDestroy>& type);
  void DestroyParent();
};

// On a persistent object: removes it when the first scene is loaded again, so start-up runs afresh.
class DestroyGameObjectWhenInRootScene : public engine::Behaviour {
 public:
  void update() override;
};

}  // namespace Velbrin
