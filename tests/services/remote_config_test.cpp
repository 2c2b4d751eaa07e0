/*
 * Runs settings fetches over real HTTP against a loopback server, stepping engine frames until the
 * subscribed listener is told the outcome. A JSON answer fills the settings, while an answer that
 * is not JSON reports false and leaves lookups on their fallbacks.
 */
#include <chrono>
#include <thread>

#include "engine/net/curl_web_requests.hpp"
#include "engine/services/remote_config.hpp"
#include "tests/net/loopback_server.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class RemoteConfigTest : public testing::EngineTest {
 protected:
  // Gives up after 3000 rounds of one frame and a 1 ms sleep, so an answer that never comes fails
  // the test after a few seconds instead of hanging it.
  bool framesUntil(const std::function<bool()>& pred) {
    for (int i = 0; i < 3000 && !pred(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  CurlWebRequests& web = eng().addAs<WebRequests>(std::make_unique<CurlWebRequests>());
};

TEST_F(RemoteConfigTest, FetchReplacesSettingsAndABadAnswerKeepsThem) {
  testing::LoopbackServer good(testing::LoopbackServer::reply(200, R"({"newAppVersion":"2.0","count":3})"));
  RemoteConfig config(eng(), good.url("/config"));
  std::vector<bool> heard;
  int token = config.subscribe([&](bool fetched) { heard.push_back(fetched); });
  config.fetch({}, {{"app version", "1.0"}});
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(framesUntil([&] { return !heard.empty(); }));
  EXPECT_TRUE(heard[0]);
  EXPECT_EQ(config.getString("newAppVersion"), "2.0");
  EXPECT_EQ(config.getString("count", "none"), "none") << "only text settings";
  EXPECT_EQ(good.lastRequestLine(), "GET /config?app%20version=1.0 HTTP/1.1");

  testing::LoopbackServer bad(testing::LoopbackServer::reply(200, "<html>"));
  RemoteConfig broken(eng(), bad.url());
  std::vector<bool> brokenHeard;
  broken.subscribe([&](bool fetched) { brokenHeard.push_back(fetched); });
  broken.fetch();
  ASSERT_TRUE(framesUntil([&] { return !brokenHeard.empty(); }));
  EXPECT_FALSE(brokenHeard[0]);
  EXPECT_EQ(broken.getString("newAppVersion", "kept"), "kept");
  EXPECT_GE(Log::errorCount(), 1);

  config.unsubscribe(token);
  config.fetch();
  // With no listener left to signal the end, the wait watches the in-flight count, and one more
  // frame gives a late callback its chance to show up.
  ASSERT_TRUE(framesUntil([&] { return web.inFlight() == 0; }));
  frames(1);
  EXPECT_EQ(heard.size(), 1u) << "an unsubscribed listener hears nothing";
}

}  // namespace
}  // namespace engine
