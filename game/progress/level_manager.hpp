#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "game/progress/level_type.hpp"

namespace Velbrin {

// Holds the chosen difficulty for the whole run. Persistent.
class LevelManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<LevelManager>& type);
  static inline engine::Ref<LevelManager> Instance;
  static LevelManager* instance() { return Instance.get(); }
  // The current difficulty (easy when no manager exists).
  static LevelType levelType() { return Instance ? Instance->level : LevelType::easy; }
  static void setLevelType(LevelType t) {
    if (Instance) Instance->level = t;
  }

  LevelType level = LevelType::easy;

  void onCreate() override;
  void onStart() override;
  // Sets `level` from the stored difficulty and returns the stored value.
  int takeStoredLevelType();
  void SetDefaultLevelReach();
};

}  // namespace Velbrin
