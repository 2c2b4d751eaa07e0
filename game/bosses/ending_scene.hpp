#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class DialogueBox;
class Text;
}  // namespace engine

namespace Velbrin {

class Credits;
class LoadingController;

// The game's closing scene, reached from the last level's win panel: Oru's last lines in the
// dialogue box, then the credits rolling with the player's totals (levels won, gold, score) and a
// close button that goes Home.
class EndingScene : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<EndingScene>& type);

  engine::Ref<engine::DialogueBox> DialogManager;
  engine::Ref<engine::Object> creditsPanel;  // hidden until the last line is closed
  engine::Ref<Credits> creditsRoll;
  engine::Ref<engine::Text> totals;
  engine::Ref<LoadingController> loading;

  void onCreate() override;
  void onStart() override;
  void update() override;

  void ShowCredits();
  void GoHome();

  // The closing lines in a language (0 English, 1 Indonesian); none for any other.
  static const std::vector<std::string>& lines(int language);
  // "LEVELS WON 40 / 40", "GOLD", "SCORE" lines in a language (Indonesian for 1, else English).
  static std::string totalsText(int language, int levelsWon, int gold, int score);
};

}  // namespace Velbrin
