/*
 * Registers the connectivity probe, the sign-in button and the two retry panels with the members
 * that can be reached by name.
 */
#include "game/progress/register_online_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/progress/network_manager.hpp"
#include "game/progress/play_games_login.hpp"
#include "game/progress/retry_panels.hpp"

namespace Velbrin {
using engine::TypeRegistry;

void registerOnlineTypes() {
  TypeRegistry::add<NetworkManager>("NetworkManager").field("canvasCircleLoading", &NetworkManager::canvasCircleLoading);
  // The text resource is not listed because onCreate loads it. A delay above 0 holds back the
  // first greeting until that game time.
  TypeRegistry::add<PlayGamesLogin>("PlayGamesLogin")
      .field("panelRestart", &PlayGamesLogin::panelRestart)
      .field("delay", &PlayGamesLogin::delay)
      .op("login", &PlayGamesLogin::login);
  // The spinner is left out, as each retry assigns a new one.
  TypeRegistry::add<RetryLoadData>("RetryLoadData")
      .field("canvas", &RetryLoadData::canvas)
      .op("RetryLoad", &RetryLoadData::RetryLoad);
  TypeRegistry::add<RetrySaveData>("RetrySaveData")
      .field("canvas", &RetrySaveData::canvas)
      .op("RetrySave", &RetrySaveData::RetrySave);
}

}  // namespace Velbrin
