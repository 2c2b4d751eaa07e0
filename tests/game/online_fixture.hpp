#pragma once
#include <memory>

#include "engine/anim/animation_library.hpp"
#include "engine/anim/register_types.hpp"
#include "engine/device/device.hpp"
#include "engine/net/scripted_web_requests.hpp"
#include "engine/services/build_settings.hpp"
#include "engine/services/scripted_game_services.hpp"
#include "engine/ui/register_types.hpp"
#include "game/progress/online/gpg_cloud_save_data.hpp"
#include "game/progress/online/network_manager.hpp"
#include "game/progress/score_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace Velbrin::testing {

// The game with scripted online services: a web client that is offline until told otherwise,
// game services kept in memory, and a pinned local clock.
class OnlineTest : public GameTest {
 protected:
  static constexpr const char* kBoard = "CgkIvelbrin0EAIQAQ";
  static constexpr uint64_t kNow = 639336135070000000ull;  // 2026-12-23 09:05:07
  static constexpr const char* kNowText = "12/23/2026 9:05:07 AM";

  OnlineTest() {
    // The spinner and the greeting resources are UI and animation objects.
    engine::registerAnimTypes();
    engine::registerUiTypes();
    engine::AnimationLibrary::setDirectory(std::string(VELBRIN_CONTENT_DIR) + "/anim");
    engine::BuildSettings settings;
    settings.leaderboardId = kBoard;
    settings.probeUrl = "http://127.0.0.1:9/probe";
    eng().add(std::make_unique<engine::BuildSettings>(settings));
    engine::Device::setClockOverride(kNow);
    GPG_CloudSaveData::mClient.reset();
  }
  ~OnlineTest() override { engine::Device::setClockOverride(0); }

  // The probe, then the persistent managers of the first scene.
  void startManagers() {
    engine::Object* probe = eng().createObject("NetworkManager");
    probe->addComponent<NetworkManager>();
    eng().instantiate(*eng().loadTemplate("PersistentManagers"));
    frames(1);
  }

  engine::ScriptedWebRequests& web = eng().addAs<engine::WebRequests>(std::make_unique<engine::ScriptedWebRequests>());
  engine::ScriptedGameServices& services =
      eng().addAs<engine::GameServices>(std::make_unique<engine::ScriptedGameServices>());
};

}  // namespace Velbrin::testing
