#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace Velbrin {

// The back button: "Home" from the scene "Menu", "Menu" from anywhere else.
class buttonBackScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<buttonBackScript>& type);
  void onStart() override;
  void gotoHome();
  void gotoMenu();
};

class AppQuit : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<AppQuit>& type);
  void ExitGame();
};

class PrivacyPolicy : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PrivacyPolicy>& type);
  void GotoPrivacyPolicyPage(const std::string& link);
};

}  // namespace Velbrin
