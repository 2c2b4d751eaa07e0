#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace Velbrin {

// The interface language: 0 English, 1 Indonesian. Persistent; follows the store on the home
// and start-up screens.
class GameLanguageManager : public engine::Behaviour {
 public:
  static inline engine::Ref<GameLanguageManager> Instance;
  // The current language; before the manager exists (the splash screen) the stored one.
  static int language(const engine::Engine& e);

  int Language = 0;

  void onCreate() override;
  void update() override;
  void SetDefaultLanguage();
};

}  // namespace Velbrin
