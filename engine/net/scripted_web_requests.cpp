/*
 * Queues each call with a frame countdown and answers it from the public fields, without touching
 * the network.
 */
#include "engine/net/scripted_web_requests.hpp"

#include <algorithm>

namespace engine {

void ScriptedWebRequests::start(detail::WebCall& call) {
  requested_.push_back(call.url);
  pending_.push_back({&call, std::max(1, delayFrames)});
}

void ScriptedWebRequests::abort(detail::WebCall& call) {
  std::erase_if(pending_, [&](const Pending& p) { return p.call == &call; });
}

void ScriptedWebRequests::poll(std::vector<detail::WebCall*>& finished) {
  if (hold) return;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A delay of 3 counts down to 2, 1 and 0, finishing on the third poll() that is not on hold.
    if (--it->framesLeft > 0) {
      ++it;
      continue;
    }
    WebResponse& r = it->call->response;
    // Read when the call finishes, so switching online affects calls already pending.
    if (online) {
      r.status = 200;
    } else {
      r.error = offlineError;
    }
    finished.push_back(it->call);
    it = pending_.erase(it);
  }
}

}  // namespace engine
