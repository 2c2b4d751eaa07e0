/*
 * Registers the loading, recovery, leaderboard, update and rating types by chaining string names
 * to member pointers. A field call binds data and an op call binds a method that can be invoked by
 * name. The strings are not checked against the members, so renaming a member leaves its
 * registered name as it was.
 */
#include "game/progress/register_front_door_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/high_score_table.hpp"
#include "game/progress/leaderboard_buttons.hpp"
#include "game/progress/loading_cloud_data_controller.hpp"
#include "game/progress/loading_controller.hpp"
#include "game/progress/reload_game.hpp"
#include "game/ui/in_app_review.hpp"
#include "game/ui/remote_app_update.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerFrontDoorTypes() {
  using L = LoadingController;
  TypeRegistry::add<LoadingController>("LoadingController")
      .field("NamaScene", &L::NamaScene)
      .field("CanvasLoading", &L::CanvasLoading)
      .field("progressBar", &L::progressBar)
      .field("LoadingText", &L::LoadingText)
      .op("PindahScene", &L::PindahScene);
  using C = LoadingCloudDataController;
  // The progress bar and loading text carry the same names as in LoadingController, but they are
  // bound to this class's own members.
  TypeRegistry::add<LoadingCloudDataController>("LoadingCloudDataController")
      .field("progressBar", &C::progressBar)
      .field("LoadingText", &C::LoadingText)
      .field("Panel_Error", &C::Panel_Error)
      .field("Panel_Not_Auth", &C::Panel_Not_Auth)
      .field("PlayAnim", &C::PlayAnim)
      .field("ShowPanelNotAuth", &C::ShowPanelNotAuth)
      .op("login", &C::login)
      .op("Reload", &C::Reload);
  // The two operations are the ones that move FIRST_LOAD_DATA on, Restart to 2 and GotoShop to 3.
  TypeRegistry::add<ReloadGame>("ReloadGame")
      .field("panel_restart", &ReloadGame::panel_restart)
      .field("panel_gotoShop", &ReloadGame::panel_gotoShop)
      .op("Restart", &ReloadGame::Restart)
      .op("GotoShop", &ReloadGame::GotoShop);
  using H = HighScoreTable;
  // The rows are registered as one vector, whose order is the order on screen. CanvasCircleClone
  // is not listed, so it cannot be set by name through this registration.
  TypeRegistry::add<HighScoreTable>("HighScoreTable")
      .field("canvasHighScore", &H::canvasHighScore)
      .field("RetryLoadLeaderBoard", &H::RetryLoadLeaderBoard)
      .field("row", &H::row)
      .field("MyPosText", &H::MyPosText)
      .field("myNameText", &H::myNameText)
      .field("myScoreText", &H::myScoreText)
      .op("ShowLeaderBoardUI", &H::ShowLeaderBoardUI);
  TypeRegistry::add<RetryLoadLeaderboard>("RetryLoadLeaderboard")
      .op("ReloadLeaderBoard", &RetryLoadLeaderboard::ReloadLeaderBoard);
  // An operation is enough here, since the class holds no data.
  TypeRegistry::add<ShowLoaderBoard>("ShowLoaderBoard").op("Show", &ShowLoaderBoard::Show);
  // No field is listed because onStart finds the text on the same object.
  TypeRegistry::add<getUserName>("getUserName");
  TypeRegistry::add<RemoteAppUpdate>("RemoteAppUpdate")
      .field("panelUpdate", &RemoteAppUpdate::panelUpdate)
      .op("GoUpdate", &RemoteAppUpdate::GoUpdate);
  TypeRegistry::add<InAppReview>("InAppReview").op("Rate", &InAppReview::Rate);
}

}  // namespace Velbrin
