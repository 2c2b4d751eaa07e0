/*
 * Connects the menu to the leaderboard and to the player's name. The button asks the game services
 * for their leaderboard screen; with the device's local services, a callback registered here opens
 * HighScoreTable instead. The name label is rebuilt on every update from the language setting and
 * the sign-in state, so a change in either shows without any notification.
 */
#include "game/progress/online/leaderboard_buttons.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/type_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/services/game_services.hpp"
#include "engine/services/local_game_services.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/high_score_table.hpp"
#include "game/ui/game_language_manager.hpp"

namespace Velbrin {
using namespace engine;

void useTableAsServicesLeaderboard(engine::Engine& e) {
  // The cast gives null both for absent services and for any other implementation, which then
  // keeps its own screen.
  auto* local = dynamic_cast<LocalGameServices*>(e.get<GameServices>());
  if (!local) return;
  local->setLeaderboardScreen([] {
    // The table is looked up when the screen is asked for, not captured at registration, so the
    // callback works with whichever table is current.
    if (HighScoreTable::i) HighScoreTable::i->ShowLeaderBoardUI();
    else logError("the leaderboard screen was asked for where no board table is");
  });
}

void ShowLoaderBoard::Show() { GPG_CloudSaveData::ShowLeaderBoard(engine()); }

void getUserName::onStart() { text = getComponent<Text>(); }

void getUserName::fixedUpdate() {
  if (!text) return;
  const int language = GameLanguageManager::language(engine());
  // Any other language number leaves the label's text untouched.
  if (language != 0 && language != 1) return;
  const char* label = language == 0 ? "USERNAME : " : "NAMA PENGGUNA : ";
  if (GPG_CloudSaveData::isAuthenticated(engine())) {
    std::string name = engine().get<GameServices>() ? engine().get<GameServices>()->userName() : "";
    // The bytes are taken as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    text->text = label + name;
  } else {
    text->text = language == 0 ? "USERNAME : NOT CONNECTED PLAY GAMES" : "NAMA PENGGUNA : TIDAK TERHUBUNG PLAY GAMES";
  }
}

void ShowLoaderBoard::describe(engine::TypeBuilder<ShowLoaderBoard>& type) {
  ENGINE_OPS(type, Show);
}

}  // namespace Velbrin
