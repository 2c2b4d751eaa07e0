#pragma once
#include "engine/core/engine.hpp"

namespace engine {
class Text;
}

namespace Velbrin {

// The button for the services' own leaderboard screen.
class ShowLoaderBoard : public engine::Behaviour {
 public:
  void Show();
};

// The signed-in player's name label, "USERNAME : NAME" / "NAMA PENGGUNA : NAME".
class getUserName : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;  // on the same object

  void onStart() override;
  void fixedUpdate() override;
};

}  // namespace Velbrin
