#pragma once
#include "engine/core/engine.hpp"
#include "engine/core/routine.hpp"

namespace Velbrin {

// The sign-in button. Shows panelRestart after a sign-in it started; pressed while signed in on the
// home scene it greets the player, at most once a second.
class PlayGamesLogin : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<PlayGamesLogin>& type);
  engine::Ref<engine::Object> panelRestart;
  engine::Ref<engine::Object> textUserName;  // the resource "TextuserName"
  float delay = 0;                           // game time before which no greeting is shown

  void onCreate() override;
  void login();

 private:
  engine::Routine Greeting();
};

}  // namespace Velbrin
