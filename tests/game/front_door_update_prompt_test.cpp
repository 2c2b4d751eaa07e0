/*
 * Runs the update prompt over real HTTP against a local server, once per remote version. The
 * prompt opens for a version that is neither empty nor equal to the installed one, so the older
 * 1.1 opens it just as 1.3 does.
 */
#include <chrono>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/net/curl_web_requests.hpp"
#include "engine/services/remote_config.hpp"
#include "game/ui/remote_app_update.hpp"
#include "tests/game/game_fixture.hpp"
#include "tests/net/loopback_server.hpp"

namespace Velbrin::testing {
namespace {
using engine::Log;
using engine::testing::LoopbackServer;

TEST_F(GameTest, UpdatePromptShowsForAnyOtherRemoteVersion) {
  eng().addAs<engine::WebRequests>(std::make_unique<engine::CurlWebRequests>());
  const std::string installed = engine::Device::appVersion();
  engine::Device::setAppVersion("1.2");
  const struct {
    const char* remote;
    bool prompt;
  } cases[] = {{"", false}, {"1.2", false}, {"1.1", true}, {"1.3", true}};
  for (const auto& c : cases) {
    // The line for the empty version is a prefix of the others, so lines from an earlier pass must
    // not remain.
    Log::clear();
    LoopbackServer server(LoopbackServer::reply(200, std::string(R"({"newAppVersion":")") + c.remote + "\"}"));
    eng().add(std::make_unique<engine::RemoteConfig>(eng(), server.url("/config")));
    engine::Object* panel = eng().createObject("PanelUpdate");
    panel->setActive(false);
    engine::Object* holder = eng().createObject("RemoteAppUpdate");
    // The holder stays inactive until its panel is set, so the component does not start without
    // one.
    holder->setActive(false);
    holder->addComponent<RemoteAppUpdate>()->panelUpdate = panel;
    holder->setActive(true);
    const std::string line = std::string("current version : 1.2 - remote version : ") + c.remote;
    // The reply comes in real time, so each frame also sleeps a millisecond; 3000 frames bound the
    // wait.
    for (int i = 0; i < 3000 && !Log::contains(line); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Log::contains(line)) << c.remote;
    EXPECT_EQ(panel->activeSelf(), c.prompt) << "remote " << c.remote;
    eng().destroyNow(holder);  // unsubscribes before its config goes
    eng().destroyNow(panel);
    eng().remove<engine::RemoteConfig>();
  }
  // The app version is static and would otherwise carry over into later tests.
  engine::Device::setAppVersion(installed);
}

}  // namespace
}  // namespace Velbrin::testing
