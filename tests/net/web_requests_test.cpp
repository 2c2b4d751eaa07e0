/*
 * Exercises two clients behind the WebRequests interface: the curl one over real sockets against a
 * loopback server, and a scripted one whose answers are timed in frames. In both, get returns a
 * handle that is not yet done, running frames moves the request on, and the handle then holds the
 * response. A test therefore keeps its handle alive and runs frames before it reads the result.
 * Socket tests poll with short sleeps, while scripted ones count frames exactly.
 */
#include <chrono>
#include <thread>

#include "engine/net/curl_web_requests.hpp"
#include "engine/net/scripted_web_requests.hpp"
#include "tests/net/loopback_server.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class WebRequestsTest : public testing::EngineTest {
 protected:

  // Frames until the request is done; real sockets need real time between frames.
  bool framesUntilDone(const WebRequest& r, int maxFrames = 3000) {
    // Bounds the wait: 3000 frames with a sleep of at least 1 ms each give a request some three
    // seconds, after which the caller's assertion fails instead of the test hanging.
    for (int i = 0; i < maxFrames && !r.done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.done();
  }

  CurlWebRequests& web = eng().addAs<WebRequests>(std::make_unique<CurlWebRequests>());
};

TEST_F(WebRequestsTest, LoopbackAnswersArriveInALaterFrame) {
  struct Case {
    int status;
    std::string error;
  };
  for (const Case& c : {Case{200, ""}, Case{404, "HTTP 404"}, Case{500, "HTTP 500"}}) {
    testing::LoopbackServer server(testing::LoopbackServer::reply(c.status, "body text"));
    int calls = 0;
    WebRequest r = web.get(server.url("/probe"), [&](const WebResponse&) { ++calls; });
    // No frame has run yet, so the handle must still be open however quickly the server replied.
    EXPECT_FALSE(r.done());
    EXPECT_EQ(calls, 0) << "answered during the call";
    ASSERT_TRUE(framesUntilDone(r)) << c.status;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.response().status, c.status);
    EXPECT_EQ(r.response().error, c.error);
    EXPECT_EQ(r.response().body, "body text");
    EXPECT_EQ(server.lastRequestLine(), "GET /probe HTTP/1.1");
    EXPECT_EQ(web.inFlight(), 0u);
  }
}

TEST_F(WebRequestsTest, ClosedPortAndBadAddressesFailWithAReason) {
  // These requests never get an HTTP status, yet they must still finish; code polling done() would
  // otherwise wait forever.
  for (const std::string& url : {testing::LoopbackServer::closedPortUrl(), std::string("file:///etc/passwd"),
                                 std::string("")}) {
    WebRequest r = web.get(url);
    ASSERT_TRUE(framesUntilDone(r)) << url;
    EXPECT_TRUE(r.response().failed()) << url;
    EXPECT_EQ(r.response().status, 0) << url;
    EXPECT_TRUE(r.response().body.empty()) << url;
  }
}

TEST_F(WebRequestsTest, AnAnswerPastTheBodyLimitFailsTheRequest) {
  // With and without a length up front: the limit holds either way.
  const std::string body(200000, 'x');
  // The second reply has no Content-Length, so its size shows only as the 200000 bytes arrive, and
  // closing the connection marks its end.
  for (const std::string& reply : {testing::LoopbackServer::reply(200, body),
                                   "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + body}) {
    testing::LoopbackServer server(reply);
    WebRequestOptions options;
    options.maxBodyBytes = 10000;
    WebRequest r = web.get(server.url(), {}, options);
    ASSERT_TRUE(framesUntilDone(r));
    EXPECT_EQ(r.response().error, "the answer is larger than 10000 bytes");
    EXPECT_LE(r.response().body.size(), 10000u);
  }
  testing::LoopbackServer server(testing::LoopbackServer::reply(200, body));
  WebRequest r = web.get(server.url());
  ASSERT_TRUE(framesUntilDone(r));
  EXPECT_EQ(r.response().body.size(), body.size()) << "the default limit lets ordinary answers through";
}

TEST_F(WebRequestsTest, DroppedRequestNeverCallsBack) {
  testing::LoopbackServer server(testing::LoopbackServer::reply(200, "ok"));
  int calls = 0;
  { WebRequest dropped = web.get(server.url(), [&](const WebResponse&) { ++calls; }); }
  // The first handle died with its scope. Completing a second request to the same server, plus
  // five frames, gives a stray callback time to show up in calls.
  WebRequest kept = web.get(server.url());
  ASSERT_TRUE(framesUntilDone(kept));
  frames(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(web.inFlight(), 0u);
}

class ScriptedWebRequestsTest : public testing::EngineTest {
 protected:
  ScriptedWebRequests& scripted = eng().addAs<WebRequests>(std::make_unique<ScriptedWebRequests>());
};

TEST_F(ScriptedWebRequestsTest, RequestStartedFromACallbackWaitsForTheNextFrame) {
  scripted.online = true;
  // Declared outside the callback because a handle local to the lambda would be destroyed when the
  // lambda returns.
  WebRequest second;
  bool secondDone = false;
  WebRequest first = scripted.get("http://127.0.0.1:1/a", [&](const WebResponse&) {
    second = scripted.get("http://127.0.0.1:1/b", [&](const WebResponse&) { secondDone = true; });
  });
  // This frame answers first, whose callback starts second. The new request must sit out the rest
  // of the frame and is answered in the next one.
  frames(1);
  EXPECT_TRUE(first.done());
  EXPECT_FALSE(secondDone);
  frames(1);
  EXPECT_TRUE(secondDone);
}

TEST_F(ScriptedWebRequestsTest, ScriptedClientIsOfflineSlowOrSilentAsTold) {
  scripted.delayFrames = 3;
  WebRequest offline = scripted.get("http://127.0.0.1:1/");
  frames(2);
  EXPECT_FALSE(offline.done());
  frames(1);
  ASSERT_TRUE(offline.done());
  EXPECT_EQ(offline.response().error, scripted.offlineError);

  // Ten frames are well past the delay of 3, so only hold can keep this request open. It is still
  // recorded, which makes two with the offline one.
  scripted.hold = true;
  WebRequest held = scripted.get("http://127.0.0.1:1/");
  frames(10);
  EXPECT_FALSE(held.done());
  EXPECT_EQ(scripted.requested().size(), 2u);
}

}  // namespace
}  // namespace engine
