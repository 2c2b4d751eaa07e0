/*
 * Asks the remote configuration for a version text and shows the update panel if it differs from
 * the installed one. Creation subscribes and starts the fetch, the callback compares the versions,
 * and destruction ends the subscription.
 */
#include "game/ui/remote_app_update.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/device/device.hpp"
#include "engine/services/build_settings.hpp"

namespace Velbrin {
using namespace engine;

void RemoteAppUpdate::onCreate() {
  RemoteConfig* config = engine().get<RemoteConfig>();
  if (!config) {
    logError("RemoteAppUpdate: no remote configuration service");
    return;
  }
  Ref<RemoteAppUpdate> self = this;
  // Subscribed before the fetch starts, so its result cannot arrive unheard. The Ref covers a
  // callback that outlives this behaviour.
  subscription_ = config->subscribe([self](bool fetched) {
    if (self) self->ApplyRemoteSettings(fetched);
  });
  config->fetch(UserAttributes, AppAttributes);
}

void RemoteAppUpdate::onDestroy() {
  // The service may be gone by now, and 0 means that no subscription was made.
  if (RemoteConfig* config = engine().get<RemoteConfig>(); config && subscription_) config->unsubscribe(subscription_);
  subscription_ = 0;
}

void RemoteAppUpdate::ApplyRemoteSettings(bool) {
  RemoteConfig* config = engine().get<RemoteConfig>();
  // Without a service or a stored value the text is empty, which never opens the panel.
  const std::string remote = config ? config->getString("newAppVersion", "") : "";
  const std::string& installed = Device::appVersion();
  if (!remote.empty() && remote != installed && panelUpdate) panelUpdate->setActive(true);
  log("current version : " + installed + " - remote version : " + remote);
}

void RemoteAppUpdate::GoUpdate() { Device::openUrl(buildSettings(engine()).storePage); }

void RemoteAppUpdate::describe(engine::TypeBuilder<RemoteAppUpdate>& type) {
  ENGINE_FIELDS(type, panelUpdate);
  ENGINE_OPS(type, GoUpdate);
}

}  // namespace Velbrin
