#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/services/remote_config.hpp"

namespace Velbrin {

// The update prompt: shown when the remote "newAppVersion" is set and differs from this build's
// version (plain inequality, so an older remote text prompts too).
class RemoteAppUpdate : public engine::Behaviour {
 public:
  static void describe(engine::TypeBuilder<RemoteAppUpdate>& type);
  engine::Ref<engine::Object> panelUpdate;  // hidden as authored
  engine::RemoteConfigAttributes UserAttributes;
  engine::RemoteConfigAttributes AppAttributes;

  void onCreate() override;
  void onDestroy() override;
  void ApplyRemoteSettings(bool fetched);
  void GoUpdate();  // opens the store page

 private:
  int subscription_ = 0;
};

}  // namespace Velbrin
