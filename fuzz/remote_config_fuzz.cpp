/*
 * Gives the engine a web client that holds started calls and completes them at its next poll, with
 * the input as body. The body is set before the fetch, and the two frames after it let the answer
 * arrive before a value is read. Engine and client last for the whole process; the config is made
 * anew for each input.
 */
#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/net/web_requests.hpp"
#include "engine/services/remote_config.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

// A web client whose every answer is a 200 carrying the fuzz input.
class AnswerWithInput : public engine::WebRequests {
 public:
  std::string body;

 protected:
  void start(engine::detail::WebCall& call) override { pending_.push_back(&call); }
  // An aborted call leaves the list, so poll does not write an answer into it later.
  void abort(engine::detail::WebCall& call) override { std::erase(pending_, &call); }
  void poll(std::vector<engine::detail::WebCall*>& finished) override {
    for (engine::detail::WebCall* call : pending_) {
      call->response.status = 200;
      call->response.body = body;
      finished.push_back(call);
    }
    // Left in the list, these calls would be reported finished again at the next poll.
    pending_.clear();
  }

 private:
  std::vector<engine::detail::WebCall*> pending_;
};

}  // namespace

// A web answer to the remote-config request, through the game's own fetch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine engine;
  static AnswerWithInput& web = engine.addAs<engine::WebRequests>(std::make_unique<AnswerWithInput>());
  velbrin_fuzz::quietLog();
  web.body = std::string(velbrin_fuzz::text(data, size));
  engine::RemoteConfig config(engine, "https://config.invalid/velbrin");
  config.fetch({{"device", "fuzz"}}, {});
  for (int i = 0; i < 2; ++i) engine.runFrame(1.0f / 60);
  config.getString("version");
  return 0;
}
