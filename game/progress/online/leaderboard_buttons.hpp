#pragma once
#include "engine/core/engine.hpp"

namespace engine {
class Text;
}

namespace Velbrin {

// Where the services have no leaderboard screen of their own (the local services of this
// device), the game's board table (HighScoreTable) stands in for it.
void useTableAsServicesLeaderboard(engine::Engine& engine);

// The button for the services' own leaderboard screen.
class ShowLoaderBoard : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<ShowLoaderBoard>& type);
  void Show();
};

// The signed-in player's name label, "USERNAME : NAME" / "NAMA PENGGUNA : NAME".
class getUserName : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;  // on the same object

  void onStart() override;
  void fixedUpdate() override;
  // Also each frame: Home entered from a paused level runs with the clock stopped, and no
  // physics step comes to refresh the label.
  void update() override { fixedUpdate(); }
};

}  // namespace Velbrin
